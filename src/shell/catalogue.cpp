#include "shell/catalogue.h"

#include <string>
#include <utility>

namespace chimewood::catalogue {

Button& tile(Object& parent, const Activity& activity, Vec2 at, Vec2 size, Action onClick) {
    const std::string title(activity.title);
    Button& button =
        kit::tile(parent, title,
                  {.at = at, .size = size, .hue = activity.hue, .icon = std::string(activity.picture), .text = title},
                  std::move(onClick));
    // These pictures are little scenes, and read better when they spill over the disc.
    button.object().find("Icon")->scale = uniform(1.17f);
    return button;
}

}  // namespace chimewood::catalogue
