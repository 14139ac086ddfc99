/*
 * Turns a voice written in JSON into samples. The buffer starts as zeros, takes on either
 * harmonics or noise, passes through the optional low-pass and then the high-pass, and is scaled
 * by the volume last, each stage working in place. Pitch, cut-offs and volume are curves read by
 * frame index, so they stay in step whatever number of values each one has.
 */
#include "bake/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace chimewood::bake {
namespace {

using std::numbers::pi;

/// Values spread evenly over the length of a sound.
class Curve {
public:
    explicit Curve(const Json& values) : values_(values.get<std::vector<double>>()) {}

    // The last value is approached but not reached, as frame stays below frames. With three values
    // over 100 frames, frame 75 lies at 1.5, halfway between the second and the third. A single
    // value holds throughout.
    double at(std::size_t frame, std::size_t frames) const {
        const double position = static_cast<double>(frame * (values_.size() - 1)) / static_cast<double>(frames);
        const auto before = static_cast<std::size_t>(position);
        const std::size_t after = std::min(before + 1, values_.size() - 1);
        return std::lerp(values_.at(before), values_.at(after), position - static_cast<double>(before));
    }

private:
    std::vector<double> values_;
};

/// Sums sine waves, leaving out those too high for the sample rate, so that a bright wave does not alias.
void addTone(std::vector<float>& samples, const std::vector<double>& harmonics, const Curve& pitch) {
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double cycles = pitch.at(i, samples.size()) / kSampleRate;
        double multiple = 1;
        for (const double strength : harmonics) {
            // Multiples only rise, so the first one too high ends the loop. At 0.1 cycles a frame
            // the fourth, at 0.4, still sounds and the fifth, at 0.5, does not.
            if (cycles * multiple >= 0.45) break;
            if (strength != 0) samples[i] += static_cast<float>(strength * std::sin(phase * multiple));
            ++multiple;
        }
        // Adding up the phase lets the pitch move without a jump. Taking off whole turns alters no
        // harmonic, as the multiples are whole numbers.
        phase = std::fmod(phase + 2 * pi * cycles, 2 * pi);
    }
}

void addNoise(std::vector<float>& samples) {
    std::minstd_rand random;  // Unseeded: the same recipe always gives the same sound.
    for (float& sample : samples)
        sample += 2 * static_cast<float>(random()) / static_cast<float>(std::minstd_rand::max()) - 1;
}

enum class Pass { Low, High };

/// A state-variable filter, which stays stable while its cut-off sweeps.
void filter(std::vector<float>& samples, Pass pass, const Curve& cutOff, double resonance) {
    const double damping = 1 / resonance;
    double bandState = 0;
    double lowState = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double gain = std::tan(pi * std::clamp(cutOff.at(i, samples.size()), 10.0, 20000.0) / kSampleRate);
        // Solves the feedback for this same frame in one go, from the two states that the frame
        // before left behind.
        const double high = (samples[i] - (damping + gain) * bandState - lowState) / (1 + gain * (damping + gain));
        const double band = gain * high + bandState;
        const double low = gain * band + lowState;
        bandState = gain * high + band;
        lowState = gain * band + low;
        samples[i] = static_cast<float>(pass == Pass::Low ? low : high);
    }
}

}  // namespace

Clip synthesise(const Json& voice) {
    std::vector<float> samples(toFrames(voice.at("duration")));
    if (voice.contains("harmonics")) {
        addTone(samples, voice["harmonics"], Curve(voice.at("pitch")));
    } else {
        addNoise(samples);
    }
    // Needed even by a voice with neither filter, which throws without it.
    const double resonance = voice.at("resonance");
    if (voice.contains("lowpass")) filter(samples, Pass::Low, Curve(voice["lowpass"]), resonance);
    if (voice.contains("highpass")) filter(samples, Pass::High, Curve(voice["highpass"]), resonance);

    const Curve volume(voice.at("volume"));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= static_cast<float>(volume.at(i, samples.size()));
    return {1, std::move(samples)};
}

}  // namespace chimewood::bake
