/*
 * Reads the shared clock for its callers and keeps a count of nested pauses, suspending the mixer
 * while that count is above zero.
 */
#include "engine/time.h"

#include "engine/internal/core.h"

namespace chimewood::time {

double now() {
    return core().clock.game;
}

double real() {
    return core().clock.real;
}

float delta() {
    return core().clock.delta;
}

std::chrono::minutes ofDay() {
    return core().host.timeOfDay();
}

void pause() {
    ++core().clock.pauses;
    core().mixer.setSuspended(true);
}

void resume() {
    int& pauses = core().clock.pauses;
    // An unmatched resume leaves the count at 0, so the next pause still takes hold.
    pauses = std::max(pauses - 1, 0);
    core().mixer.setSuspended(pauses > 0);
}

bool isPaused() {
    return core().clock.pauses > 0;
}

}  // namespace chimewood::time
