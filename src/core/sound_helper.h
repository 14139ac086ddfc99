#pragma once

#include "core/first_copy.h"
#include "engine/engine.h"

namespace chimewood {

/// The music and every short sound. Each family has a source of its own, so that some can be stopped and not others.
class SoundHelperCS : public FirstCopy<SoundHelperCS> {
public:
    /// The main music, and a screen's own.
    Ref<AudioSource> BGM;
    Ref<AudioSource> BGMCustom;
    Ref<AudioSource> appreciation;
    List<Clip> appreciationSounds;
    Ref<AudioSource> particle;
    List<Clip> particleSounds;
    Ref<AudioSource> TapSound;
    List<Clip> tapSounds;
    Ref<AudioSource> ToolPick;
    List<Clip> toolPickSounds;
    Ref<AudioSource> ToolBackToPlace;
    List<Clip> toolBackToPlaceSounds;
    Ref<AudioSource> WrongSound;
    List<Clip> wrongSounds;
    /// Notes, voices and whatever else a caller brings.
    Ref<AudioSource> PlayAnySound;

    void playSound(const Clip& clip);

    /// Each plays a random clip of its family. An empty family is silent.
    void playTapSounds();
    void playParticleSounds();
    void playToolPickSounds();
    void playToolBackToPlaceSounds();
    void playWrongSounds();
    /// Praise, which now and then stays silent so that it does not wear thin.
    void playAppreciationSounds();

    /// Stops everything but the music, the taps and the wrong-answer sounds.
    void stopSound();

    /// Starting either kind of music pauses the other.
    void playBGM();
    void pauseBGM();
    void playCustomBG(const Clip& clip);
    void pauseCustomBGM();
};

}  // namespace chimewood
