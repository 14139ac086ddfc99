#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "desktop/sdl.h"
#include "engine/math.h"

namespace chimewood::desktop {

/// The format of every surface and texture here: the one that the renderer takes without converting.
inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

Surface blankSurface(int width, int height);

/// A PNG, JPEG or WebP file as premultiplied pixels; null if it is damaged. May be called from any thread.
Surface decodeImage(std::string_view file);

/// The size of an image from outside. It is refused, before any decoding, if it claims to be absurdly large.
std::optional<Vec2> measureImage(std::string_view file);

std::span<Uint32> rowOf(SDL_Surface& surface, int y);

void premultiply(std::span<Uint32> pixels);

/// Empty when it fails.
std::string encodePng(SDL_Surface& surface);

}  // namespace chimewood::desktop
