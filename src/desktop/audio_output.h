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
    /// In the background the device is let go, so that no audio thread wakes while nothing can be heard; back in
    /// front it is taken again.
    void setForeground(bool foreground);

private:
    bool open();

    Mixer& mixer_;
    Subsystem audio_{SDL_INIT_AUDIO};
    SDL_AudioDeviceID device_ = 0;
    /// There was no device at the start, so none is asked for again.
    bool silent_ = false;
};

}  // namespace chimewood::desktop
