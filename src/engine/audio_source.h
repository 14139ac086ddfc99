#pragma once

#include "engine/assets.h"
#include "engine/component.h"

namespace chimewood {

/// Plays one clip of its own and any number of overlapping one-shots. They all stop when it is disabled or destroyed.
class AudioSource : public Component {
public:
    explicit AudioSource(Clip own = {}) : clip(std::move(own)) {}

    /// These are read by `play` and `playOneShot`.
    Clip clip;
    bool loop = false;
    float volume = 1;

    /// Resumes the clip if it is paused, leaves it be if it is already looping, and otherwise plays it from the start.
    void play();
    void pause();
    /// Fades out the clip and the one-shots.
    void stop();
    /// Whether the source's own clip is sounding.
    bool isPlaying() const;

    /// An empty clip is ignored.
    void playOneShot(const Clip& shot);

private:
    void onDisable() override { stop(); }

    std::uint64_t voice_ = 0;
    Clip playing_;
    bool paused_ = false;
};

}  // namespace chimewood
