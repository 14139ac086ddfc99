#pragma once

#include <string_view>

#include "desktop/sdl.h"
#include "engine/math.h"

namespace chimewood::desktop {

/// A pack's PNG as premultiplied pixels, shrunk to `limit` if it is larger; null if it is damaged. It is shrunk row by
/// row while it is read, so the full picture is never in memory. May be called from any thread.
Surface decodePicture(std::string_view png, Vec2 limit);

}  // namespace chimewood::desktop
