/*
 * Mixes voices from a fixed pool into stereo and limits the sum. The main thread fills a free
 * voice and raises `busy`; from then on rendering moves its position and fade, and lowers `busy`
 * when it is over. Stopping and pausing only set flags, which rendering answers with a short fade.
 * The clip is released later by `collect`, on the main thread.
 */
#include "engine/mixer.h"

#include <algorithm>

namespace chimewood {
namespace {

/// The other voices are left for the sounds that are fading out.
constexpr int kMostSounding = 48;
// A full fade takes 5 ms, which at 48000 frames per second would be 240 steps.
constexpr float kFadeStep = 1 / (0.005f * kSampleRate);
constexpr float kLimiterKnee = 0.7f;
constexpr float kLimiterCeiling = 0.97f;
// Without new peaks the envelope falls to about 37% in 0.12 seconds, though not below the knee.
constexpr float kLimiterRelease = 1 - 1 / (0.12f * kSampleRate);

}  // namespace

Mixer::VoiceId Mixer::start(const Clip& clip, float volume, bool loop, const void* owner) {
    // This only marks a voice to fade out, so the new sound still needs one that is already free.
    makeRoom();
    const auto voice = std::ranges::find_if(voices_, [](const Voice& candidate) { return !candidate.busy; });
    if (voice == voices_.end() || clip->frames <= 0) return 0;

    voice->samples = clip->samples().data();
    voice->frames = clip->frames;
    voice->channels = clip->channels;
    // Scales 16-bit samples to the range from -1 to 1 along with the volume.
    voice->volume = volume / 32768;
    voice->loop = loop;
    voice->position = 0;
    voice->fade = suspended_ ? 0 : 1;
    voice->paused = false;
    voice->stopping = false;
    voice->id = ++lastId_;
    voice->owner = owner;
    voice->clip = clip;
    // Raised last, since the audio thread may read all the fields above as soon as it sees this.
    voice->busy = true;
    return voice->id;
}

void Mixer::makeRoom() {
    int sounding = 0;
    Voice* oldest = nullptr;
    for (Voice& voice : voices_) {
        if (!voice.busy || voice.stopping) continue;
        ++sounding;
        if (!voice.loop && (!oldest || voice.id < oldest->id)) oldest = &voice;
    }
    // With 48 sounding, one fades and the new sound makes 48 again. If all of them loop, none is
    // stopped.
    if (sounding >= kMostSounding && oldest) oldest->stopping = true;
}

void Mixer::stop(VoiceId id) {
    for (Voice& voice : voices_) {
        if (voice.id == id) voice.stopping = true;
    }
}

void Mixer::stopAll(const void* owner) {
    for (Voice& voice : voices_) {
        if (voice.owner == owner) voice.stopping = true;
    }
}

void Mixer::setPaused(VoiceId id, bool paused) {
    for (Voice& voice : voices_) {
        if (voice.id == id) voice.paused = paused;
    }
}

bool Mixer::isActive(VoiceId id) const {
    return std::ranges::any_of(voices_,
                               [id](const Voice& voice) { return voice.id == id && voice.busy && !voice.stopping; });
}

void Mixer::collect() {
    for (Voice& voice : voices_) {
        // A busy voice still reads its samples through the clip.
        if (!voice.busy) voice.clip = {};
    }
}

void Mixer::render(std::span<float> out) {
    std::ranges::fill(out, 0.0f);
    for (Voice& voice : voices_) {
        if (voice.busy) addVoice(voice, out);
    }
    limit(out);
}

void Mixer::addVoice(Voice& voice, std::span<float> out) {
    const bool stopping = voice.stopping;
    const float step = isSilenced(voice) ? -kFadeStep : kFadeStep;
    bool over = false;
    for (std::size_t i = 0; i + 1 < out.size() && !over; i += 2) {
        voice.fade = std::clamp(voice.fade + step, 0.0f, 1.0f);
        // A paused or suspended voice holds its position here, while a stopping one ends.
        if (voice.fade == 0) {
            over = stopping;
            break;
        }
        const std::int16_t* frame = voice.samples + voice.position * voice.channels;
        out[i] += frame[0] * voice.volume * voice.fade;
        // For mono this is the same sample as on the left.
        out[i + 1] += frame[voice.channels - 1] * voice.volume * voice.fade;
        if (++voice.position == voice.frames) {
            voice.position = 0;
            over = !voice.loop;
        }
    }
    if (over) voice.busy = false;
}

// The gain follows the peaks at once and recovers slowly. Above the knee it bends them smoothly towards the ceiling.
void Mixer::limit(std::span<float> out) {
    constexpr float kRoom = kLimiterCeiling - kLimiterKnee;
    for (std::size_t i = 0; i + 1 < out.size(); i += 2) {
        envelope_ = std::max({envelope_ * kLimiterRelease, std::abs(out[i]), std::abs(out[i + 1]), kLimiterKnee});
        const float excess = envelope_ - kLimiterKnee;
        // A peak of 1 gives 0.7 + 0.27 * 0.3 / 0.57, about 0.84. At the knee the gain is 1.
        const float gain = (kLimiterKnee + kRoom * excess / (excess + kRoom)) / envelope_;
        out[i] *= gain;
        out[i + 1] *= gain;
    }
}

void Mixer::skip(int frames) {
    for (Voice& voice : voices_) {
        if (!voice.busy) continue;
        voice.fade = isSilenced(voice) ? 0 : 1;
        // From 900 of 1000 frames, skipping 300 takes a loop to 200 and ends any other sound.
        const int reached = voice.position + (voice.fade == 0 ? 0 : frames);
        voice.position = reached % voice.frames;
        if (voice.stopping || (reached >= voice.frames && !voice.loop)) voice.busy = false;
    }
}

}  // namespace chimewood
