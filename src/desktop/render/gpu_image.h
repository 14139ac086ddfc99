#pragma once

#include <vector>

#include "desktop/sdl.h"
#include "engine/math.h"

namespace chimewood::desktop {

/// A texture that can be drawn into. Its pixels start undefined.
Texture makeTarget(SDL_Renderer& renderer, int width, int height);

/// Premultiplied pixels on the graphics card, with halved copies that keep a much smaller drawing of them smooth.
class GpuImage {
public:
    GpuImage(SDL_Renderer& renderer, const SDL_Surface& pixels);

    Vec2 size() const { return size_; }
    std::size_t bytes() const { return static_cast<std::size_t>(size_.x * size_.y) * 4; }

    /// The copy to draw from when that many of the image's pixels fall on one of the screen's.
    SDL_Texture& forReduction(float reduction);

private:
    SDL_Renderer& renderer_;
    Vec2 size_;
    std::vector<Texture> levels_;
};

}  // namespace chimewood::desktop
