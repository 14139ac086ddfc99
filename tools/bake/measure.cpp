#include "bake/measure.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <span>

namespace chimewood::bake {
namespace {

/// How unlike itself the sound is after each delay, against the mean of all shorter delays: near 0 at its period.
std::vector<double> differences(std::span<const float> samples, std::size_t longest) {
    std::vector<double> result(longest, 1);
    double sum = 0;
    for (std::size_t delay = 1; delay < longest; ++delay) {
        double difference = 0;
        for (std::size_t i = 0; i + longest < samples.size(); ++i) {
            const double step = samples[i] - samples[i + delay];
            difference += step * step;
        }
        sum += difference;
        if (sum > 0) result[delay] = difference * static_cast<double>(delay) / sum;
    }
    return result;
}

/// A stretch past the noise of the attack.
std::span<const float> steadyPart(const Clip& mono) {
    const std::size_t start = std::min(toFrames(0.06), mono.frames() / 4);
    return std::span(mono.samples).subspan(start, std::min(toFrames(0.4), mono.frames() - start));
}

struct Partial {
    double energy;
    double key;
};

Partial strongestNear(std::span<const float> samples, double key) {
    using std::numbers::pi;
    std::vector<double> windowed(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        windowed[i] = samples[i] * std::sin(pi * static_cast<double>(i) / static_cast<double>(samples.size()));
    }
    Partial strongest{0, key};
    for (int cents = -70; cents <= 70; ++cents) {
        const double candidate = key + cents / 100.0;
        const auto turn = std::polar(1.0, 2 * pi * 440 * std::exp2((candidate - 69) / 12) / kSampleRate);
        std::complex<double> sum;
        for (const double sample : windowed) sum = sum * turn + sample;
        if (std::norm(sum) > strongest.energy) strongest = {std::norm(sum), candidate};
    }
    return strongest;
}

std::optional<double> findKey(const Clip& mono) {
    constexpr std::size_t kLongestPeriod = kSampleRate / 40;
    constexpr double kUnpitched = 0.3;
    const auto steady = steadyPart(mono);
    if (steady.size() < 2 * kLongestPeriod) return std::nullopt;
    const std::vector<double> unlike = differences(steady, kLongestPeriod);

    // Multiples of the period fit about as well as the period itself, so the first good dip is taken.
    const double best = std::ranges::min(unlike);
    if (best > kUnpitched) return std::nullopt;
    for (std::size_t delay = 2; delay + 1 < unlike.size(); ++delay) {
        const double before = unlike[delay - 1], here = unlike[delay], after = unlike[delay + 1];
        if (here > best + 0.04 || here >= before || here > after) continue;
        const double period = static_cast<double>(delay) + (before - after) / (2 * (before - 2 * here + after));
        // The overtones of bars and stiff strings pull the period off the fundamental, and a reed's growl doubles it.
        const double rough = 69 + 12 * std::log2(kSampleRate / period / 440);
        const Partial lower = strongestNear(steady, rough);
        const Partial upper = strongestNear(steady, rough + 12);
        return unlike[delay / 2] < kUnpitched && upper.energy > 30 * lower.energy ? upper.key : lower.key;
    }
    return std::nullopt;
}

}  // namespace

double pitchNear(const Clip& clip, double key) {
    return strongestNear(steadyPart(withChannels(clip, 1)), key).key;
}

Measures measure(const Clip& clip) {
    return {.seconds = toSeconds(clip.frames()),
            .onsetSeconds = toSeconds(onset(clip, fromDecibels(-26))),
            .peakDecibels = 20 * std::log10(peak(clip)),
            .loudnessDecibels = 20 * std::log10(loudness(clip)),
            .key = findKey(withChannels(clip, 1))};
}

}  // namespace chimewood::bake
