/*
 * Lets the player choose a character, ticks the choice and then launches the load of that
 * character's scene. `whichChar` steers the whole path: showChoice sets it, changeChar turns taps
 * away until it is kNobody again, and redirToLevel picks the scene by it.
 */
#include "creative/dress_up/select_char.h"

#include "core/core.h"
#include "more_apps/more_apps.h"

namespace chimewood {

void SelectCharScript::onStart() {
    showChoice(kNobody);
    if (KestroMoreApp::instance->MoreAppData->getNumberOfMoreAppCount() == 0) {
        log::info("Fail");
        BoyRectTransform->localPosition = posBoy;
        GirlRectTransform->localPosition = posGirl;
    }
    AnimCtrl->play("OpenAnim");
    if (InitVocal) SoundHelperCS::instance->playSound(InitVocal);
}

void SelectCharScript::changeChar(int no) {
    if (whichChar != kNobody) return;
    SoundHelperCS::instance->playTapSounds();
    if (no != kBoy && no != kGirl) return;
    showChoice(no);
    // The short delay leaves the tick in view before the load is launched.
    callAfter("redirToLevel", 0.2f, &SelectCharScript::redirToLevel);
}

void SelectCharScript::closeBtn() {
    SoundHelperCS::instance->playTapSounds();
    destroy(object());
}

void SelectCharScript::showChoice(int no) {
    whichChar = no;
    girlTick->setActive(no == kGirl);
    boyTick->setActive(no == kBoy);
}

void SelectCharScript::redirToLevel() {
    using enum Constants::WhichLevel;
    if (whichChar != kBoy && whichChar != kGirl) return;
    LoadingNextScene::launch(whichChar == kGirl ? DressupGirl : DressupBoy);
    run(reopenIfLoadIsGivenUp());
}

// A load that succeeds takes the chooser away with its scene, so only one that was closed gets to the end of this.
Routine SelectCharScript::reopenIfLoadIsGivenUp() {
    // Without this frame, an instance that is not set yet would pass for a load that was given up.
    co_await nextFrame();
    co_await until([] { return !LoadingNextScene::instance; });
    // Clears the ticks as well as the choice, after which changeChar accepts a tap again.
    showChoice(kNobody);
}

}  // namespace chimewood
