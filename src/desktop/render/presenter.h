#pragma once

#include <span>

#include "desktop/sdl.h"
#include "engine/math.h"

namespace chimewood::desktop {

/// Puts what was drawn on the window, in the cheapest way that the platform offers for showing only a part of it.
class Presenter {
public:
    enum class Way {
        /// Everything is drawn in the back buffer, and shown, in every frame.
        Whole,
        /// The back buffer is as it was some frames ago, and is drawn up to date, then swapped.
        BufferAge,
        /// The back buffer is kept, and its changed parts are copied to the window.
        CopySubBuffer,
        /// The frame is kept in a target of our own, which is copied to the back buffer and swapped.
        OwnTarget,
    };

    /// `everything` asks for the old way, which draws the whole screen in every frame.
    Presenter(SDL_Renderer& renderer, bool everything);
    Presenter(const Presenter&) = delete;
    ~Presenter();

    Way way() const { return way_; }
    /// How many presents ago what the canvas holds was drawn; 0 when that is not known, or it holds nothing.
    int backBufferAge();
    /// Where a frame of this size is to be drawn: null for the back buffer.
    SDL_Texture* canvas(Vec2 pixels);
    /// Shows these areas of the canvas, which hold all that changed.
    void present(std::span<const Rect> areas);

private:
    struct Platform;

    void choose(bool everything);
    void fallBack(const char* why);

    SDL_Renderer& renderer_;
    std::unique_ptr<Platform> platform_;
    Way way_ = Way::Whole;
    int unknownAges_ = 0;
    /// For `CopySubBuffer`: whether the back buffer holds the last frame, which it does unless it was swapped.
    bool isKept_ = false;
    Vec2 shownSize_;
    Texture canvas_;
    Vec2 canvasPixels_;
};

}  // namespace chimewood::desktop
