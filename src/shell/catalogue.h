#pragma once

#include <array>
#include <string_view>

#include "kit/palette.h"
#include "kit/widgets.h"

/// Everything there is to play, as the menus and the exit popup show it.
namespace chimewood::catalogue {

struct Activity {
    /// Also the name of its tile's object, wherever it is shown.
    std::string_view title;
    /// In the base pack.
    std::string_view picture;
    kit::Hue hue;
};

/// By mini-game number.
inline constexpr std::array<Activity, 15> kMiniGames{{
    {"Animal home", "tiles/animal_home", kit::Hue::Orange},
    {"Big to small", "tiles/big_to_small", kit::Hue::Teal},
    {"Catch them", "tiles/catch_them", kit::Hue::Pink},
    {"Note jar", "tiles/note_jar", kit::Hue::Yellow},
    {"Find the bell", "tiles/find_the_bell", kit::Hue::Blue},
    {"Join the dots", "tiles/join_the_dots", kit::Hue::Red},
    {"Animal pairs", "tiles/animal_pairs", kit::Hue::Green},
    {"Peekaboo", "tiles/peekaboo", kit::Hue::Purple},
    {"Shapes", "tiles/shapes", kit::Hue::Yellow},
    {"Memory", "tiles/memory", kit::Hue::Teal},
    {"Mix and match", "tiles/mix_and_match", kit::Hue::Pink},
    {"Guess who", "tiles/guess_who", kit::Hue::Orange},
    {"Spot it", "tiles/spot_it", kit::Hue::Green},
    {"Piano tiles", "tiles/piano_tiles", kit::Hue::Red},
    {"Make a tune", "tiles/make_a_tune", kit::Hue::Blue},
}};

/// The one mini-game that has a menu of pages.
inline constexpr int kSpotTheDifference = 12;

/// Instrument type 1 comes first.
inline constexpr std::array<Activity, 7> kInstruments{{
    {"Piano", "tiles/piano", kit::Hue::Red},
    {"Drums", "tiles/drums", kit::Hue::Blue},
    {"Flute", "tiles/flute", kit::Hue::Green},
    {"Guitar", "tiles/guitar", kit::Hue::Yellow},
    {"Saxophone", "tiles/saxophone", kit::Hue::Purple},
    {"Xylophone", "tiles/xylophone", kit::Hue::Teal},
    {"Harp", "tiles/harp", kit::Hue::Pink},
}};

inline constexpr Activity kAllInstruments{"Instruments", "tiles/instruments", kit::Hue::Red};
inline constexpr Activity kAllMiniGames{"Mini-games", "tiles/mini_games", kit::Hue::Blue};
inline constexpr Activity kSounds{"Sounds", "tiles/sounds", kit::Hue::Green};
inline constexpr Activity kColouring{"Colouring", "tiles/colouring", kit::Hue::Orange};
inline constexpr Activity kFreeHand{"Drawing", "tiles/drawing", kit::Hue::Purple};
inline constexpr Activity kDressUp{"Dress up", "tiles/dress_up", kit::Hue::Pink};

/// The pages of an activity. Page n has the thumbnail `thumbnails` + n, of 240 x 170 pixels, in the base pack.
struct Pages {
    int count;
    std::string_view thumbnails;
};

inline constexpr Pages kColouringPages{20, "thumbs/fill/"};
inline constexpr Pages kFreeHandPages{29, "thumbs/freehand/"};
inline constexpr Pages kSoundPages{10, "thumbs/sounds/"};
inline constexpr Pages kDifferencePages{10, "thumbs/difference/"};

/// Adds an activity's tile to `parent`.
Button& tile(Object& parent, const Activity& activity, Vec2 at, Vec2 size, Action onClick);

}  // namespace chimewood::catalogue
