/*
 * Opens an SDL window and turns SDL's events into calls on a listener. `waitUntil` takes events
 * from the queue and `deliver` sorts them, passing fingers and window changes on to their own
 * methods. The answer of each tells whether the wait should end early. Mouse and touch both become
 * pointer events in pixels, and `finger_` decides which of them is heard.
 */
#include "desktop/window.h"

#include "desktop/images.h"

namespace chimewood::desktop {

using Kind = PointerEvent::Kind;

Window::Window(const Options& options) {
    if (options.offscreen) {
        // The override priority is needed to win over an SDL_VIDEODRIVER in the environment, which
        // a plain SDL_SetHint does not.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Leaves SIGINT and SIGTERM with their usual effect, where SDL would turn them into quit
        // events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself, SDL ends on a driver that shows nothing. The user's SDL_VIDEODRIVER still wins over this.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
    }
    // Without this, SDL would also report a touch as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Lets the click that focuses the window count as a press too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The driver is chosen here, so the hints for it must be set by now.
    if (!video_.emplace(SDL_INIT_VIDEO)) throw std::runtime_error(std::string("no display: ") + SDL_GetError());

    // GL attributes only affect windows that are created after them.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_.reset(required(SDL_CreateWindow("Chimewood", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                            options.height, flags),
                           "cannot open a window"));
    // SDL 2 can start with text input switched on, and only key events are used here.
    SDL_StopTextInput();
}

Vec2 Window::pixels() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(window_.get(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

float Window::density() const {
    int points = 1;
    SDL_GetWindowSize(window_.get(), &points, nullptr);
    // 2732 pixels over 1366 points give 2. The lower bound of 1 avoids dividing by zero.
    return pixels().x / static_cast<float>(std::max(points, 1));
}

void Window::setIcon(std::string_view imageFile) {
    if (const Surface icon = decodeImage(imageFile)) SDL_SetWindowIcon(window_.get(), icon.get());
}

void Window::waitUntil(std::chrono::steady_clock::time_point deadline, const Listener& listener) {
    bool urgent = false;
    for (SDL_Event event;;) {
        const auto left = std::chrono::round<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // SDL takes -1 as waiting forever, so a deadline that has passed must become 0, which
        // still takes events already in the queue.
        const int timeout = urgent ? 0 : static_cast<int>(std::max<long>(left.count(), 0));
        if (!SDL_WaitEventTimeout(&event, timeout)) return;
        // After an urgent event the timeout is 0, so the rest of the queue is delivered before
        // returning.
        urgent |= deliver(event, listener);
    }
}

bool Window::deliver(const SDL_Event& event, const Listener& listener) {
    // The mouse is ignored while a finger is down. SDL gives its position in points: (100, 50) at
    // density 2 becomes (200, 100).
    const auto mouse = [&](Kind kind, int x, int y, float notches = 0) {
        if (!finger_)
            listener.onPointer({kind, Vec2{static_cast<float>(x), static_cast<float>(y)} * density(), notches});
    };
    switch (event.type) {
        case SDL_MOUSEMOTION: mouse(Kind::Move, event.motion.x, event.motion.y); return false;
        case SDL_MOUSEWHEEL:
            // Both wheel axes fold into one number: a notch up gives 1, a notch to the right gives
            // -1.
            mouse(Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY, event.wheel.preciseY - event.wheel.preciseX);
            return false;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return false;
            mouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, event.button.x, event.button.y);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return deliverFinger(event.tfinger, listener);
        case SDL_KEYDOWN:
            // Holding the key down goes back only once.
            if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) listener.onBack();
            return false;
        case SDL_WINDOWEVENT: return deliverWindowChange(event.window, listener);
        case SDL_QUIT: listener.onQuit(); return true;
        default: return false;
    }
}

bool Window::deliverFinger(const SDL_TouchFingerEvent& event, const Listener& listener) {
    if (event.type == SDL_FINGERDOWN && !finger_) finger_ = event.fingerId;
    // Other fingers are ignored. One that is still down when the first lifts stays ignored until
    // it is pressed anew, since only a press claims `finger_`.
    if (finger_ != event.fingerId) return false;
    const Kind kind = event.type == SDL_FINGERDOWN ? Kind::Down : event.type == SDL_FINGERUP ? Kind::Up : Kind::Move;
    // Touch positions are fractions of the window: 0.5 across 1366 pixels is 683.
    listener.onPointer({kind, Vec2{event.x, event.y} * pixels()});
    if (kind == Kind::Up) finger_.reset();
    return kind != Kind::Move;
}

bool Window::deliverWindowChange(const SDL_WindowEvent& event, const Listener& listener) {
    switch (event.event) {
        // SDL sends this for changes made by the program as well as by the user.
        case SDL_WINDOWEVENT_SIZE_CHANGED: listener.onResize(); return true;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: listener.onVisibility(false); return true;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: listener.onVisibility(true); return true;
        default: return false;
    }
}

}  // namespace chimewood::desktop
