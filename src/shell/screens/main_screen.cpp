/*
 * Starts the title screen's ads, music and timed sounds, turns taps on the two named colliders
 * into a scene change or the page of more apps, and slides in a random character.
 */
#include "shell/screens/main_screen.h"

#include "core/core.h"
#include "shell/screens/screen_steps.h"

namespace chimewood {

void MSmanager::onStart() {
    screens::tryAppOpenAd();
    DataManager::instance->enableTouch();
    DataManager::instance->isExitPopOpen = false;
    screens::askFor(screens::StaticAd::Banner);
    // Loaded now, so that it is ready for the level screen.
    GoogleAds::instance->loadNativeIdNo = 1;
    GoogleAds::instance->LoadNativeOverlayAd();

    SoundHelperCS::instance->playBGM();
    callAfter("playStartingSnd", 2, &MSmanager::playStartingSnd);
    callEvery("sfxString", 0.1f, 5, &MSmanager::sfxString);
    callEvery("sfxTriumph", 0.1f, 4, &MSmanager::sfxTriumph);
}

void MSmanager::onUpdate() {
    if (!pointer::wasPressed() || DataManager::instance->checkBackTouch()) return;
    const Ref<Collider> hit = colliderAt(pointer::position());
    if (!hit) return;
    if (hit->object().name == "PLAY") {
        screens::playTap();
        // With the collider off, more taps in the half second before Redirect do not schedule it
        // again.
        hit->setEnabled(false);
        callAfter("Redirect", 0.5f, &Redirect);
    } else if (hit->object().name == "MORE") {
        screens::openMoreApps();
    }
}

void MSmanager::playStartingSnd() {
    SoundHelperCS::instance->playSound(titleSnd);
}

void MSmanager::sfxString() {
    SoundHelperCS::instance->playSound(stringSnd);
}

void MSmanager::sfxTriumph() {
    SoundHelperCS::instance->playSound(triumphSnd);
}

void MSmanager::Redirect() {
    scenes::load("LevelScreen");
}

void MSCharAnimCS::onStart() {
    // The upper bound is exclusive, hence the + 1: with a max of 4 the result is 1 to 4.
    PlayAnim(random::integer(min, max + 1));
}

void MSCharAnimCS::PlayAnim(int charIndex) {
    anim->play(fmt::format("CharAnim_{}", charIndex));
    // The stage is put outside first, as the slide starts from wherever it stands.
    object().setPosition(outSidePos[charIndex - 1]);
    tween::move(object(), inSidePos[charIndex - 1], random::real(1, 2));
}

}  // namespace chimewood
