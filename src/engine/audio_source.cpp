/*
 * Starts, pauses and stops voices in the core's mixer, keeping the id of the source's own clip but
 * not those of one-shots.
 */
#include "engine/audio_source.h"

#include "engine/internal/core.h"

namespace chimewood {
namespace {

Mixer::VoiceId startVoice(const AudioSource& source, const Clip& clip, bool loop) {
    // Gives 0, the value `voice_` starts with, before the host hears of a sound that will not
    // play.
    if (!clip || !source.isEnabled() || !source.object().isActiveInScene()) return 0;
    if (core().host.onSound) core().host.onSound(clip);
    return core().mixer.start(clip, source.volume, loop, &source);
}

}  // namespace

void AudioSource::play() {
    Mixer& mixer = core().mixer;
    const bool wasPaused = std::exchange(paused_, false);
    // A clip that is sounding without a loop or a pause falls through and restarts, as does a
    // changed `clip`.
    if (playing_ == clip && mixer.isActive(voice_) && (wasPaused || loop)) {
        mixer.setPaused(voice_, false);
        return;
    }
    mixer.stop(voice_);
    playing_ = clip;
    voice_ = startVoice(*this, clip, loop);
}

void AudioSource::pause() {
    paused_ = true;
    core().mixer.setPaused(voice_, true);
}

void AudioSource::stop() {
    // Voices are started with this source as their owner, which is how one-shots are reached as
    // well.
    core().mixer.stopAll(this);
}

bool AudioSource::isPlaying() const {
    return !paused_ && core().mixer.isActive(voice_);
}

void AudioSource::playOneShot(const Clip& shot) {
    startVoice(*this, shot, false);
}

}  // namespace chimewood
