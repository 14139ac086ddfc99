#pragma once

#include <chrono>

namespace chimewood::time {

/// Seconds of game time since the start. It stands still while the game is paused.
double now();
/// Seconds since the start, pauses included.
double real();
/// The length of this frame in seconds.
float delta();
/// The local time of day, from midnight.
std::chrono::minutes ofDay();

/// Stops the game's time, input and sound until each `pause` has had its `resume`. The overlay runs on.
void pause();
void resume();
bool isPaused();

}  // namespace chimewood::time
