#pragma once

#include <map>
#include <string>

#include <SDL_ttf.h>

#include "desktop/render/gpu_image.h"
#include "engine/graphics.h"

namespace chimewood::desktop {

/// Sets texts in the app's typeface, and keeps the pictures of those that are being drawn.
class TextCache {
public:
    TextCache(SDL_Renderer& renderer, std::string fontFile);
    ~TextCache();

    /// The text in its colours, at full opacity, with its capitals centred vertically.
    GpuImage& get(const Text& text, float pixelsPerUnit);

    /// After a frame: frees what has not been drawn for a while.
    void tidy();

private:
    struct Entry {
        GpuImage image;
        int idleFrames = 0;
    };

    Surface typeset(const Text& text, float pixelsPerUnit);
    std::vector<std::string> breakLines(const Text& text, float pixelsPerUnit);
    int widthOf(const std::string& line);

    SDL_Renderer& renderer_;
    std::string fontFile_;
    Owned<TTF_Font, TTF_CloseFont> font_;
    std::map<std::string, Entry> entries_;
};

}  // namespace chimewood::desktop
