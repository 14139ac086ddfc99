/*
 * Lets SDL's audio thread pull samples straight from the mixer. While no device is open, advance()
 * moves the mixer on instead.
 */
#include "desktop/audio_output.h"

#include <utility>

#include "engine/log.h"

namespace chimewood::desktop {

AudioOutput::AudioOutput(Mixer& mixer) : mixer_(mixer) {
    // Only this first attempt decides silent_. If a later one fails, the next return to the
    // foreground tries again.
    silent_ = !open();
}

bool AudioOutput::open() {
    const SDL_AudioSpec wanted{
        .freq = kSampleRate,
        .format = AUDIO_F32SYS,
        .channels = 2,
        .samples = 256,
        .callback =
            [](void* user, Uint8* buffer, int bytes) {
                // 256 stereo frames arrive as 2048 bytes, which is 512 floats.
                static_cast<Mixer*>(user)->render({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
            },
        .userdata = &mixer_,
    };
    if (audio_) device_ = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &wanted, nullptr, 0);
    if (device_ == 0) {
        log::warning("No audio device, so the app is silent: {}", SDL_GetError());
        return false;
    }
    // SDL opens devices paused.
    SDL_PauseAudioDevice(device_, SDL_FALSE);
    return true;
}

AudioOutput::~AudioOutput() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void AudioOutput::setForeground(bool foreground) {
    if (foreground && device_ == 0 && !silent_) {
        open();
    } else if (!foreground && device_ != 0) {
        // Zeroing device_ hands over to advance() and prevents a second close.
        SDL_CloseAudioDevice(std::exchange(device_, 0));
    }
}

void AudioOutput::advance(float seconds) {
    if (device_ == 0) mixer_.skip(static_cast<int>(seconds * kSampleRate));
}

}  // namespace chimewood::desktop
