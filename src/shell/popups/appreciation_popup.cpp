/*
 * Takes the praise popup from opening to closing. `OpenPopup` stores the action and then either
 * goes straight to `continueButton` or fills the popup, picks a word and times its animation and
 * voice. Both ways end in `continueButton`, which runs the action and destroys the popup.
 */
#include "shell/popups/appreciation_popup.h"

#include <utility>

#include "core/core.h"

namespace chimewood {

void AppreciationPopUpCS::OpenPopup(bool showAdOnContinue, bool showOnlyIfFullAdisReady, Action continueAction) {
    setActionCallBack(std::move(continueAction));
    if (showOnlyIfFullAdisReady && !GoogleAds::instance->isInterstitialAdReady()) {
        // In a newly made popup `showAd` is still false here, so this closes it without asking for
        // an ad.
        continueButton();
        return;
    }
    // This fills the lists and the animator used below, so it has to come first. The exchange
    // leaves `dress` empty, so opening again does not build the contents twice.
    if (dress) std::exchange(dress, {})(object());

    DataManager::instance->isAppreciationPopOpen = true;
    GoogleAds::instance->showStaticAd();
    whichText = random::index(AppreciationTextList);
    AppreciationText->sprite = AppreciationTextList[whichText];
    showAd = showAdOnContinue;
    AnimCtrl->play("OpenAnim");
    FirebaseInit::instance->logEvent("AppreciationPopShow", "Open", "Success");
    SoundHelperCS::instance->playSound(InitVocal);
    callAfter("playCharAnim", 0.5f, &AppreciationPopUpCS::playCharAnim);
    callAfter("playVocal", 1, &AppreciationPopUpCS::playVocal);
}

void AppreciationPopUpCS::playCharAnim() {
    AnimCtrl->play("charAnim");
}

void AppreciationPopUpCS::playVocal() {
    if (!AppreciationTextSoundList.hasIndex(whichText)) return;
    SoundHelperCS::instance->playSound(AppreciationTextSoundList[whichText]);
}

void AppreciationPopUpCS::continueTap() {
    // The word is spoken a second after opening, and a quicker tap must keep it from starting
    // after `stopSound`.
    cancelCall("playVocal");
    SoundHelperCS::instance->stopSound();
    FirebaseInit::instance->logEvent("AppreciationPopContinue", "Continue", "Success");
    SoundHelperCS::instance->playTapSounds();
}

void AppreciationPopUpCS::continueButton() {
    if (showAd) GoogleAds::instance->ShowInterstitialAd();
    ContinueAction();
    DataManager::instance->isAppreciationPopOpen = false;
    GoogleAds::instance->showStaticAd();
    destroy(object());
}

void AppreciationPopUpCS::onDestroy() {
    // Also clears the flag when the popup goes without Continue, as with its scene. DataManager
    // may already be gone by then.
    if (DataManager::instance) DataManager::instance->isAppreciationPopOpen = false;
}

}  // namespace chimewood
