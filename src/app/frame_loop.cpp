#include "app/frame_loop.h"

#include "desktop/audio_output.h"

namespace chimewood {

void runFrameLoop(App& app) {
    using namespace std::chrono;

    Runtime& runtime = app.runtime();
    desktop::Window& window = app.window();
    desktop::AudioOutput audio(runtime.mixer());

    bool open = true;
    const desktop::Window::Listener listener{
        .onPointer = [&](const PointerEvent& event) { runtime.push(event); },
        .onResize = [&] { runtime.resize(window.pixels(), window.density()); },
        .onBack = [&] { app.back(); },
        .onVisibility = [&](bool visible) { app.setForeground(visible); },
        .onQuit = [&] { open = false; },
    };

    // `open` is cleared by the listener, inside the wait.
    auto last = steady_clock::now();
    while (open) {
        const auto now = steady_clock::now();
        const float elapsed = duration<float>(now - std::exchange(last, now)).count();
        runtime.frame(elapsed, [&] {
            if (app.isForeground()) app.renderer().show(runtime.drawList());
        });
        audio.advance(elapsed);

        // A press ends the wait at once, which is what makes the instruments answer like real ones.
        window.waitUntil(now + nanoseconds(1s) / runtime.targetFrameRate(), listener);
        if (!app.isForeground()) {
            // One more frame tells the game that it has gone to the background; then the loop sleeps.
            runtime.frame(0);
            audio.setForeground(false);
            while (open && !app.isForeground()) window.waitUntil(steady_clock::now() + 1min, listener);
            audio.setForeground(true);
        }
    }
}

}  // namespace chimewood
