/*
 * Uploads a surface to a texture and makes smaller copies only when a drawing asks for them. The
 * constructor fills level 0; `forReduction` adds each further level by drawing the one before it
 * at half size, and later calls reuse it. That drawing borrows the renderer's target and then puts
 * the earlier one back.
 */
#include "desktop/render/gpu_image.h"

#include "desktop/images.h"

namespace chimewood::desktop {
namespace {

Texture makeTexture(SDL_Renderer& renderer, SDL_TextureAccess access, int width, int height) {
    Texture texture(
        required(SDL_CreateTexture(&renderer, kPixelFormat, access, width, height), "cannot make a texture"));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

Texture halve(SDL_Renderer& renderer, SDL_Texture& source) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(&source, nullptr, nullptr, &width, &height);
    // Rounded up, so a side of 5 gives 3 and a side of 1 stays 1 instead of becoming 0.
    Texture half = makeTarget(renderer, (width + 1) / 2, (height + 1) / 2);
    SDL_Texture* const earlier = SDL_GetRenderTarget(&renderer);
    SDL_SetRenderTarget(&renderer, half.get());
    // Copies colour and alpha as they are; blending would mix in the target's undefined pixels.
    SDL_SetTextureBlendMode(&source, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(&renderer, &source, nullptr, nullptr);
    SDL_SetRenderTarget(&renderer, earlier);
    return half;
}

}  // namespace

Texture makeTarget(SDL_Renderer& renderer, int width, int height) {
    return makeTexture(renderer, SDL_TEXTUREACCESS_TARGET, width, height);
}

GpuImage::GpuImage(SDL_Renderer& renderer, const SDL_Surface& pixels)
    : renderer_(renderer), size_{static_cast<float>(pixels.w), static_cast<float>(pixels.h)} {
    levels_.push_back(makeTexture(renderer, SDL_TEXTUREACCESS_STATIC, pixels.w, pixels.h));
    SDL_UpdateTexture(levels_.front().get(), nullptr, pixels.pixels, pixels.pitch);
}

SDL_Texture& GpuImage::forReduction(float reduction) {
    constexpr std::size_t kMostHalvings = 4;
    std::size_t level = 0;
    // A reduction of 5 goes to 2.5, then 1.25, and picks level 2; 100 stops at level 4.
    while (reduction >= 2 && level < kMostHalvings) {
        reduction /= 2;
        if (++level == levels_.size()) levels_.push_back(halve(renderer_, *levels_.back()));
    }
    return *levels_[level];
}

}  // namespace chimewood::desktop
