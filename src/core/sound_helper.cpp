/*
 * Plays the short sounds and switches between the two kinds of music. Each family method passes
 * its own source and clips to playOneOf, while the two music starters each pause the other track
 * before playing.
 */
#include "core/sound_helper.h"

namespace chimewood {
namespace {

/// Draws among the family's clips and as many silences.
void playOneOf(AudioSource& source, const List<Clip>& family, int silences = 0) {
    // With six praise clips and four silences the bound is 10: 0 to 5 play a clip, and a higher
    // draw finds none and stays silent.
    const int index = random::integer(0, family.count() + silences);
    if (family.hasIndex(index)) source.playOneShot(family[index]);
}

}  // namespace

void SoundHelperCS::playSound(const Clip& clip) {
    PlayAnySound->playOneShot(clip);
}

void SoundHelperCS::playTapSounds() {
    playOneOf(TapSound, tapSounds);
}

void SoundHelperCS::playParticleSounds() {
    playOneOf(particle, particleSounds);
}

void SoundHelperCS::playToolPickSounds() {
    playOneOf(ToolPick, toolPickSounds);
}

void SoundHelperCS::playToolBackToPlaceSounds() {
    playOneOf(ToolBackToPlace, toolBackToPlaceSounds);
}

void SoundHelperCS::playWrongSounds() {
    playOneOf(WrongSound, wrongSounds);
}

void SoundHelperCS::playAppreciationSounds() {
    playOneOf(appreciation, appreciationSounds, 4);
}

void SoundHelperCS::stopSound() {
    for (const auto& source : {PlayAnySound, ToolBackToPlace, ToolPick, particle, appreciation}) source->stop();
}

void SoundHelperCS::playBGM() {
    pauseCustomBGM();
    BGM->loop = true;
    BGM->play();
}

void SoundHelperCS::pauseBGM() {
    BGM->pause();
}

void SoundHelperCS::playCustomBG(const Clip& clip) {
    pauseBGM();
    BGMCustom->clip = clip;
    // Undoes a level that an earlier track may have been left at.
    BGMCustom->volume = 1;
    BGMCustom->play();
}

void SoundHelperCS::pauseCustomBGM() {
    if (BGMCustom) BGMCustom->pause();
}

}  // namespace chimewood
