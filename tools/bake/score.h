#pragma once

#include "bake/clip.h"
#include "bake/support.h"

namespace chimewood::bake {

/// Plays tracks of timed notes on General MIDI instruments, in stereo, and lets the last of them ring out.
Clip playScore(const Json& score);

}  // namespace chimewood::bake
