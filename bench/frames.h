#pragma once

#include "app/app.h"
#include "figures.h"

namespace chimewood::bench {

struct FrameTime {
    double logic;
    double whole;
};

/// Runs a frame of a sixtieth of a second and draws it into the window, as the app does.
inline FrameTime showFrame(App& app) {
    const Stopwatch watch;
    double logic = 0;
    app.runtime().frame(1.0f / 60, [&] {
        logic = watch.milliseconds();
        app.renderer().show(app.runtime().drawList());
    });
    const double whole = watch.milliseconds();
    app.runtime().mixer().skip(kSampleRate / 60);
    return {logic, whole};
}

}  // namespace chimewood::bench
