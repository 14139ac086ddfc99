#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <span>

#include "engine/assets.h"

namespace chimewood {

/// Sums the playing sounds into stereo. `render` and `skip` may run on the audio thread, where they neither lock nor
/// allocate; everything else belongs to the main thread.
class Mixer {
public:
    /// Never reused. Zero is no voice.
    using VoiceId = std::uint64_t;

    /// When too much is sounding, the oldest sound that does not loop makes room.
    VoiceId start(const Clip& clip, float volume, bool loop, const void* owner);
    void stop(VoiceId id);
    void stopAll(const void* owner);
    void setPaused(VoiceId id, bool paused);
    /// Started, and neither stopped nor over. It may be paused.
    bool isActive(VoiceId id) const;
    /// Holds every voice where it is.
    void setSuspended(bool suspended) { suspended_ = suspended; }
    /// Lets go of the clips that have finished.
    void collect();

    /// Overwrites interleaved stereo frames. No sample exceeds 1.
    void render(std::span<float> out);
    /// Moves on as `render` would, when nobody listens.
    void skip(int frames);

private:
    struct Voice {
        /// The main thread sets a free voice up and raises this; the audio thread lowers it when the voice is over.
        std::atomic<bool> busy = false;
        std::atomic<bool> paused = false;
        std::atomic<bool> stopping = false;

        const std::int16_t* samples = nullptr;
        int frames = 0;
        int channels = 1;
        float volume = 1;
        bool loop = false;
        int position = 0;
        float fade = 1;

        VoiceId id = 0;
        const void* owner = nullptr;
        Clip clip;
    };

    void makeRoom();
    bool isSilenced(const Voice& voice) const { return suspended_ || voice.paused || voice.stopping; }
    void addVoice(Voice& voice, std::span<float> out);
    void limit(std::span<float> out);

    std::array<Voice, 64> voices_;
    VoiceId lastId_ = 0;
    std::atomic<bool> suspended_ = false;
    float envelope_ = 0;
};

}  // namespace chimewood
