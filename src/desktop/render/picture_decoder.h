#pragma once

#include <string_view>

#include "desktop/sdl.h"
#include "engine/math.h"

namespace chimewood::desktop {

/// A pack's PNG or WebP file as premultiplied pixels, shrunk to `limit` if it is larger; null if it is damaged.
/// May be called from any thread.
Surface decodePicture(std::string_view file, Vec2 limit);

}  // namespace chimewood::desktop
