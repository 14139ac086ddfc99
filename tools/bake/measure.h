#pragma once

#include <optional>

#include "bake/clip.h"

namespace chimewood::bake {

struct Measures {
    double seconds;
    double onsetSeconds;  ///< Until it first comes within 26 dB of its peak.
    double peakDecibels;
    double loudnessDecibels;
    std::optional<double> key;  ///< The pitch near its start as a MIDI key with a fraction, if it has one.
};

Measures measure(const Clip& clip);

/// The exact pitch of a note that is known to be close to `key`.
double pitchNear(const Clip& clip, double key);

}  // namespace chimewood::bake
