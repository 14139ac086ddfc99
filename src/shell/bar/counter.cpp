/*
 * Builds a counter as one child object that holds the pill, a picture at its left end and an empty
 * label for the caller to fill.
 */
#include "shell/bar/counter.h"

#include "kit/kit.h"

namespace chimewood {

Counter addCounter(Object& parent, std::string_view icon, Vec2 at, float shade) {
    Object& panel = parent.addChild("Panel", at);
    kit::plate(panel, kit::kInk.withAlpha(shade), {}, {1.75f, 0.62f});
    return {.panel = panel,
            .icon = kit::picture(panel, icon, {-0.6f, 0}, uniform(0.7f)).object(),
            .text = kit::label(panel, "", {0.27f, 0}, 0.4f, 1)};
}

}  // namespace chimewood
