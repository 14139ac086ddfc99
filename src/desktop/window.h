#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "desktop/sdl.h"
#include "engine/runtime.h"

namespace chimewood::desktop {

/// The app's window, and the input that arrives in it.
class Window {
public:
    struct Options {
        /// In the window system's points.
        int width = 1366;
        int height = 768;
        bool fullscreen = false;
        /// Draws in memory, and needs no display.
        bool offscreen = false;
    };

    struct Listener {
        std::function<void(const PointerEvent&)> onPointer;
        std::function<void()> onResize;
        std::function<void()> onBack;
        std::function<void(bool visible)> onVisibility;
        std::function<void()> onQuit;
    };

    /// Throws if there is no display.
    explicit Window(const Options& options);

    SDL_Window& handle() const { return *window_; }
    Vec2 pixels() const;
    float density() const;
    void setIcon(std::string_view imageFile);

    /// Hands over events until the deadline, or until one comes that should not wait for it, such as a press.
    void waitUntil(std::chrono::steady_clock::time_point deadline, const Listener& listener);

private:
    /// These answer whether the event is urgent.
    bool deliver(const SDL_Event& event, const Listener& listener);
    bool deliverFinger(const SDL_TouchFingerEvent& event, const Listener& listener);
    static bool deliverWindowChange(const SDL_WindowEvent& event, const Listener& listener);

    std::optional<Subsystem> video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    /// The first finger, while it is down.
    std::optional<SDL_FingerID> finger_;
};

}  // namespace chimewood::desktop
