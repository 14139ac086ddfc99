#pragma once

#include "engine/engine.h"

namespace chimewood {

class UiManager;

/// Where Back stands, as an object's `localPosition` and `anchor`. The coins follow on its right.
struct BackPlace {
    Vec2 at;
    Vec2 anchor;
};

inline constexpr BackPlace kBackInCorner{{-6.13f, 3.17f}, {-1, 1}};
/// Clear of the rectangle ad in the top left corner.
inline constexpr BackPlace kBackBesideRectangleAd{{-2.22f, 3.17f}, {-1, 1}};
/// Clear of the native overlay on the left 40% of the screen.
inline constexpr BackPlace kBackBesideNativeAd{{-0.72f, 3.17f}, {-0.2f, 1}};

/// What a scene's bar shows besides Back. What is left out here stays hidden whatever the bar's rules say.
struct BarStyle {
    bool next = true;
    bool more = true;
    /// The way to the mini-games from an instrument, and to the instruments from a mini-game.
    bool shortcuts = true;
    bool coins = true;
    bool clock = false;
    BackPlace back = kBackInCorner;
};

/// The bar keeps to the top corners and lies above y = 2.6 on the canvas. On the left, Back reaches x = -5.6 and the
/// coins x = -3.7. On the right, Next, the shortcut and More take 1.12 each from the edge, all three reaching x = 3.35,
/// and the clock takes 2.1 more. The middle is the scene's own.
///
/// Add it before the scene's own components: its start resets the touch gate and the popup flags.
UiManager& addButtonBar(Object& root, BarStyle style = {});

}  // namespace chimewood
