#pragma once

#include <array>
#include <string_view>

#include "engine/engine.h"

/// The logo and the animal band. All of them move by themselves and answer no press.
namespace chimewood::screens {

/// The logo's tree with its swinging chimes, standing on `foot`. It is 4.2 high at scale 1.
Object& addChimeTree(Object& parent, Vec2 foot, float scale);

/// The app's name, centred on `baseline` and some 10.5 wide at scale 1. Its children are the letters, from the left.
Object& addWordmark(Object& parent, Vec2 baseline, float scale);

struct Musician {
    std::string_view name;
    /// How far, in degrees, each arm swings as it plays.
    float leftSwing;
    float rightSwing;
};

inline constexpr Musician kBear{"bear", 22, 22};
inline constexpr Musician kFox{"fox", 13, 3};
inline constexpr Musician kPanda{"panda", 18, 18};
inline constexpr Musician kFrog{"frog", 9, 9};
inline constexpr Musician kLion{"lion", 16, 16};
inline constexpr std::array kBand{kFox, kBear, kLion, kPanda, kFrog};

/// A member of the band, playing, with its feet on `foot`. It is 3.7 high at scale 1.
Object& addMusician(Object& parent, const Musician& musician, Vec2 foot, float scale);

/// A hot-air balloon that hangs in the sky.
Object& addBalloon(Object& parent, Vec2 at, float height);

}  // namespace chimewood::screens
