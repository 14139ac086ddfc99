#pragma once

#include "engine/object.h"

namespace chimewood {

/// The game's time, which can be paused, and the overlay's, which cannot.
struct Clock {
    /// Sums of frame times miss round figures by about this much.
    static constexpr double kSlack = 1e-5;

    double game = 0;
    double real = 0;
    float delta = 0;
    long frame = 0;
    int pauses = 0;

    void advance(float seconds) {
        ++frame;
        delta = seconds;
        real += seconds;
        if (pauses == 0) game += seconds;
    }

    double now(bool overlay) const { return overlay ? real : game; }
    bool runs(bool overlay) const { return overlay || pauses == 0; }
    bool hasReached(double due, bool overlay) const { return runs(overlay) && now(overlay) + kSlack >= due; }
};

}  // namespace chimewood
