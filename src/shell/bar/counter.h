#pragma once

#include <string_view>

#include "engine/engine.h"

namespace chimewood {

/// A figure on a dark pill, behind the picture of what it tells.
struct Counter {
    Object& panel;
    Object& icon;
    Text& text;
};

/// `shade` is the pill's opacity.
Counter addCounter(Object& parent, std::string_view icon, Vec2 at = {}, float shade = 0.45f);

}  // namespace chimewood
