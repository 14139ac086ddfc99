/*
 * Measures and edits sound held as interleaved floats. Times become frames through toFrames(), and
 * a frame has one sample for each channel, so cuts are made at whole frames to keep the channels
 * in step. The trimming functions measure against the clip's own peak, so they work alike on quiet
 * and loud recordings.
 */
#include "bake/clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace chimewood::bake {
namespace {

/// Rises smoothly from 0 to 1.
float ramp(std::size_t step, std::size_t steps) {
    // Half a cosine wave: 0 at step 0, 0.5 halfway and 1 at the last. steps must be above 0, which
    // holds in the fades because their loops do not run for 0 frames.
    return 0.5F - 0.5F * std::cos(std::numbers::pi_v<float> * static_cast<float>(step) / static_cast<float>(steps));
}

auto louderThan(float level) {
    return [level](float sample) { return std::abs(sample) >= level; };
}

}  // namespace

std::size_t toFrames(double seconds) {
    return static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * kSampleRate));
}

double toSeconds(std::size_t frames) {
    return static_cast<double>(frames) / kSampleRate;
}

float fromDecibels(double decibels) {
    // -46 decibels, for example, become about 0.005.
    return static_cast<float>(std::pow(10.0, decibels / 20));
}

float peak(const Clip& clip) {
    float highest = 0;
    for (const float sample : clip.samples) highest = std::max(highest, std::abs(sample));
    return highest;
}

float loudness(const Clip& clip) {
    const std::size_t window = toFrames(0.1) * clip.channels;
    const auto energyAt = [&](std::size_t i) { return static_cast<double>(clip.samples[i]) * clip.samples[i]; };
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        // A running sum: each sample enters, and the one a window earlier leaves. A clip shorter
        // than the window is still divided by the whole window, so 0.05 seconds at a constant 0.5
        // give about 0.35.
        energy += energyAt(i) - (i >= window ? energyAt(i - window) : 0);
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

std::size_t onset(const Clip& clip, float share) {
    // Any channel may reach the level first; in stereo, sample 7 belongs to frame 3. An empty or
    // silent clip gives 0.
    return (std::ranges::find_if(clip.samples, louderThan(peak(clip) * share)) - clip.samples.begin()) / clip.channels;
}

void trimStart(Clip& clip, float share) {
    constexpr double kLeadIn = 0.001;
    const std::size_t start = onset(clip, share);
    // Up to 48 frames before the onset are kept for the fade. With an onset at frame 100, 52
    // frames go and the onset lands at 48, just after the fade.
    const std::size_t leadIn = std::min(start, toFrames(kLeadIn));
    clip.samples.erase(clip.samples.begin(),
                       clip.samples.begin() + static_cast<std::ptrdiff_t>((start - leadIn) * clip.channels));
    fadeIn(clip, kLeadIn);
}

void trimEnd(Clip& clip) {
    constexpr double kInaudible = -46;
    const auto last =
        std::find_if(clip.samples.rbegin(), clip.samples.rend(), louderThan(peak(clip) * fromDecibels(kInaudible)));
    // Rounds up to a whole frame: if the last audible sample of a stereo clip is the seventh, 4
    // frames stay.
    clip.resize((clip.samples.rend() - last + clip.channels - 1) / clip.channels);
}

void amplify(Clip& clip, float gain) {
    for (float& sample : clip.samples) sample *= gain;
}

void fadeIn(Clip& clip, double seconds) {
    const std::size_t frames = std::min(clip.frames(), toFrames(seconds));
    for (std::size_t i = 0; i < frames * clip.channels; ++i) clip.samples[i] *= ramp(i / clip.channels, frames);
}

void fadeOut(Clip& clip, double seconds) {
    const std::size_t frames = std::min(clip.frames(), toFrames(seconds));
    for (std::size_t i = 0; i < frames * clip.channels; ++i) {
        // Walks backwards from the end, so the last frame is multiplied by 0.
        clip.samples[clip.samples.size() - 1 - i] *= ramp(i / clip.channels, frames);
    }
}

Clip withChannels(Clip clip, int channels) {
    if (clip.channels == channels) return clip;
    std::vector<double> energy(clip.channels);
    for (std::size_t i = 0; i < clip.samples.size(); ++i) energy[i % clip.channels] += std::pow(clip.samples[i], 2);
    const auto louder = std::ranges::max_element(energy) - energy.begin();

    Clip result{channels};
    result.resize(clip.frames());
    for (std::size_t i = 0; i < result.samples.size(); ++i) {
        // From stereo to mono with the right side louder, sample 5 comes from 5 * 2 + 1 = 11. From
        // mono to stereo, samples 4 and 5 both come from 2.
        result.samples[i] = clip.samples[i / channels * clip.channels + louder];
    }
    return result;
}

void addAt(Clip& clip, const Clip& part, std::size_t frame) {
    clip.resize(std::max(clip.frames(), frame + part.frames()));
    for (std::size_t i = 0; i < part.samples.size(); ++i) clip.samples[frame * clip.channels + i] += part.samples[i];
}

void wrapAround(Clip& clip, std::size_t frames) {
    const std::size_t length = std::max<std::size_t>(frames, 1) * clip.channels;
    // With 100 mono frames and a length of 40, frames 40 to 79 land on 0 to 39 and frames 80 to 99
    // on 0 to 19. A shorter clip is filled up with silence instead.
    for (std::size_t i = length; i < clip.samples.size(); ++i) clip.samples[i % length] += clip.samples[i];
    clip.samples.resize(length);
}

}  // namespace chimewood::bake
