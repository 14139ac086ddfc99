#pragma once

#include "drive/driver.h"
#include "figures.h"

namespace chimewood::bench {

struct FrameTime {
    double logic;
    double whole;
};

/// Runs a driver's frame and draws it into the window, as the app does.
inline FrameTime showFrame(drive::Driver& driver) {
    App& app = driver.app();
    const Stopwatch watch;
    double logic = 0;
    driver.runFrame([&] {
        logic = watch.milliseconds();
        app.renderer().show(app.runtime().drawList());
    });
    return {logic, watch.milliseconds()};
}

}  // namespace chimewood::bench
