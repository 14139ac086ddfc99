#include "bake/measure.h"

#include <algorithm>
#include <cmath>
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

std::optional<double> findKey(const Clip& mono) {
    constexpr std::size_t kLongestPeriod = kSampleRate / 40;
    const std::size_t start = std::min(toFrames(0.06), mono.frames() / 4);  // Past the noise of the attack.
    const std::size_t length = std::min(toFrames(0.4), mono.frames() - start);
    if (length < 2 * kLongestPeriod) return std::nullopt;
    const std::vector<double> unlike = differences(std::span(mono.samples).subspan(start, length), kLongestPeriod);

    // Multiples of the period fit about as well as the period itself, so the first good dip is taken.
    const double best = std::ranges::min(unlike);
    if (best > 0.3) return std::nullopt;
    for (std::size_t delay = 2; delay + 1 < unlike.size(); ++delay) {
        const double before = unlike[delay - 1], here = unlike[delay], after = unlike[delay + 1];
        if (here > best + 0.04 || here >= before || here > after) continue;
        const double period = static_cast<double>(delay) + (before - after) / (2 * (before - 2 * here + after));
        return 69 + 12 * std::log2(kSampleRate / period / 440);
    }
    return std::nullopt;
}

}  // namespace

Measures measure(const Clip& clip) {
    return {.seconds = toSeconds(clip.frames()),
            .onsetSeconds = toSeconds(onset(clip, fromDecibels(-26))),
            .peakDecibels = 20 * std::log10(peak(clip)),
            .loudnessDecibels = 20 * std::log10(loudness(clip)),
            .key = findKey(withChannels(clip, 1))};
}

}  // namespace chimewood::bake
