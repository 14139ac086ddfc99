#include "desktop/audio_output.h"

#include "engine/log.h"

namespace chimewood::desktop {

AudioOutput::AudioOutput(Mixer& mixer) : mixer_(mixer) {
    const SDL_AudioSpec wanted{
        .freq = kSampleRate,
        .format = AUDIO_F32SYS,
        .channels = 2,
        .samples = 256,
        .callback =
            [](void* user, Uint8* buffer, int bytes) {
                static_cast<Mixer*>(user)->render({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
            },
        .userdata = &mixer,
    };
    if (audio_) device_ = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &wanted, nullptr, 0);
    if (device_ == 0) {
        log::warning("No audio device, so the app is silent: {}", SDL_GetError());
        return;
    }
    SDL_PauseAudioDevice(device_, SDL_FALSE);
}

AudioOutput::~AudioOutput() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void AudioOutput::advance(float seconds) {
    if (device_ == 0) mixer_.skip(static_cast<int>(seconds * kSampleRate));
}

}  // namespace chimewood::desktop
