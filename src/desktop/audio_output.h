#pragma once

#include "desktop/sdl.h"
#include "engine/mixer.h"

namespace chimewood::desktop {

/// Plays a mixer on the default audio device. Without one it stays silent.
class AudioOutput {
public:
    explicit AudioOutput(Mixer& mixer);
    ~AudioOutput();

    /// Call once a frame: without a device, this is what lets sounds come to their end.
    void advance(float seconds);

private:
    Mixer& mixer_;
    Subsystem audio_{SDL_INIT_AUDIO};
    SDL_AudioDeviceID device_ = 0;
};

}  // namespace chimewood::desktop
