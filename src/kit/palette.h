#pragma once

#include <array>
#include <string_view>

#include "engine/list.h"
#include "engine/math.h"

namespace chimewood::kit {

/// The app's colours. The first eight are the bright ones, in rainbow order.
enum class Hue { Red, Orange, Yellow, Green, Teal, Blue, Purple, Pink, Cream, White, Grey };

inline constexpr int kBrightHues = 8;
inline constexpr Color kInk = Color::hex(0x3b2a5a);
inline constexpr Color kCream = Color::hex(0xfff7e6);

/// The bright hues, round and round.
constexpr Hue rainbow(int index) {
    return static_cast<Hue>(index % kBrightHues);
}

constexpr Color color(Hue hue) {
    constexpr std::array kValues{0xff5d6c, 0xff9f43, 0xffd23f, 0x6bd66b, 0x2ec4b6, 0x3aa6ff,
                                 0x8b6cff, 0xff7ac6, 0xfff7e6, 0xffffff, 0xb9b4c7};
    return Color::hex(kValues.at(static_cast<int>(hue)));
}

/// The colours of all the bright hues, to draw from.
inline List<Color> brightColors() {
    List<Color> colors;
    for (int index = 0; index < kBrightHues; ++index) colors.push_back(color(rainbow(index)));
    return colors;
}

/// As it appears in the names of pictures: "balloons/red".
constexpr std::string_view name(Hue hue) {
    constexpr std::array kNames{"red",    "orange", "yellow", "green", "teal", "blue",
                                "purple", "pink",   "cream",  "white", "grey"};
    return kNames.at(static_cast<int>(hue));
}

}  // namespace chimewood::kit
