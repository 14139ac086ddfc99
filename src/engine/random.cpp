/*
 * Steps a 64-bit state and maps each mixed result to an integer or a float. The free functions
 * share the engine's game stream, so each draw shifts the later ones.
 */
#include "engine/random.h"

#include "engine/internal/core.h"

namespace chimewood {

// SplitMix64.
std::uint64_t Random::next() {
    std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return z ^ z >> 31;
}

int Random::integer(int low, int high) {
    if (high <= low) return low;
    // Widened first, because the span of two ints can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
}

float Random::real(float low, float high) {
    // 24 bits fit a float exactly, so both 0 and 1 can be reached.
    constexpr float kSteps = (1 << 24) - 1;
    return mix(low, high, static_cast<float>(next() >> 40) / kSteps);
}

int random::integer(int low, int high) {
    return core().random.integer(low, high);
}

float random::real(float low, float high) {
    return core().random.real(low, high);
}

}  // namespace chimewood
