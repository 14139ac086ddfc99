/*
 * Runs the page menus from their entry to the launch of a page. onStart shows the rectangle ad,
 * hides the buttons, lets them pop in and plays the scroll hint at the same time. Choosing a page
 * passes the network gate, deals with the ads, stores the page's number and launches the scene.
 * The subclasses override single steps and then call the base for the rest.
 */
#include "shell/screens/page_menus.h"

#include "shell/popups/no_internet_popup.h"
#include "shell/screens/menu_motion.h"
#include "shell/screens/screen_steps.h"

namespace chimewood {
namespace {

int differenceMark(int picture) {
    return platform::services().preferences->getInt(DataManager::differenceKey(picture));
}

}  // namespace

void PageMenu::onStart() {
    screens::setRectangleAd(true);
    screens::setScale(listLevels, 0);
    showLevels();
    StartScrolling();
}

void PageMenu::showLevels() {
    DataManager::instance->CurrentMainLevel = DataManager::kSubLevels;
    // The nudges are started by the end of the pop-in, because both tween the buttons' scale and
    // would otherwise pull against each other.
    seq = screens::popInOneByOne(object(), listLevels).call(action([this] {
        callEvery("AnimateBtns", -1, screens::kNudgeInterval, &PageMenu::AnimateBtns);
    }));
}

void PageMenu::AnimateBtns() {
    screens::nudgeAny(listLevels);
}

void PageMenu::StartScrolling() {
    run(ScrollFromBottomToTop());
}

// Position 0 is the bottom of the list and 1 the top. The jump to 0 comes at once, and the scroll
// up starts 0.1 seconds later.
Routine PageMenu::ScrollFromBottomToTop() {
    LvlScrollRect->setPosition(0);
    return screens::playScrollHint(
        LvlScrollRect, tween::sequence(object()).wait(0.1f).append(tween::scroll(LvlScrollRect, 1, scrollDuration)));
}

// Nothing changes if the gate refuses. The number goes into the DataManager field that the
// subclass chose, and must be there before the launch, since the next scene looks for it there.
void PageMenu::redirectToLevel(int LevelNumber) {
    if (!passNetworkGate()) return;
    showLeavingAds();
    (*DataManager::instance).*page_ = LevelNumber;
    LoadingNextScene::launch(level_);
}

void PageMenu::showLeavingAds() {
    screens::setRectangleAd(false);
    showFullAds();
}

void PageMenu::showFullAds() {
    screens::requestInterstitial();
}

void PageMenu::openMoreApp() {
    screens::openMoreApps();
}

void SubLvlTapToFill::onStart() {
    buttonRect = UIBackBtn->object();
    buttonRect->localPosition.x = kBackX;
    PageMenu::onStart();
}

// Unlike the base, this asks for the interstitial before it takes the rectangle down.
void SubLvlFreeDraw::showLeavingAds() {
    showFullAds();
    screens::setRectangleAd(false);
}

// The native flag is cleared first because the base's onStart sets only the rectangle's flag
// before it has the ads shown.
void sublevelSoundController::onStart() {
    DataManager::instance->isNativeAdShown = false;
    PageMenu::onStart();
}

void sublevelSoundController::showLevels() {
    DataManager::instance->isSoundTapHint = true;
    PageMenu::showLevels();
}

void sublevelDifference::onStart() {
    DataManager::instance->isNativeAdShown = false;
    PageMenu::onStart();
}

// Mark 0 keeps the cover and hides the tick, and mark 1 does the reverse. This is settled before
// the base starts the pop-in, so the buttons grow with their final look.
void sublevelDifference::showLevels() {
    for (int i = 0; i < listTick.count(); ++i) {
        const int mark = differenceMark(i);
        if (mark == 0) log::info("spotdifference index {}is{}", i, mark);
        listTick[i]->scale = uniform(mark == 0 ? 0 : 1);
    }
    for (int i = 0; i < listOverlay.count(); ++i) {
        if (differenceMark(i) == 1) listOverlay[i]->scale = {};
    }
    PageMenu::showLevels();
}

// The timer keeps running while another view is current, so each call checks that the pages are
// still the current one.
void sublevelDifference::AnimateBtns() {
    if (DataManager::instance->CurrentMainLevel == DataManager::kSubLevels) PageMenu::AnimateBtns();
}

}  // namespace chimewood
