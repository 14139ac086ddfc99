/*
 * Switches between the hub's three views and reopens the one that CurrentMainLevel names when the
 * scene starts. A switch first clears the old view away with its tweens and timers, then shows the
 * new one, pops its buttons in and starts the nudging. AnimateBtns picks its buttons by
 * CurrentMainLevel, so that value has to agree with the view on screen. The two sub-views share
 * showSubView and then add a scroll hint.
 */
#include "shell/screens/level_screen.h"

#include "core/core.h"
#include "shell/popups/no_internet_popup.h"
#include "shell/screens/menu_motion.h"
#include "shell/screens/screen_steps.h"

namespace chimewood {
namespace {

Routine scrollDownAndBack(Ref<ScrollView> view, float seconds) {
    // Position 1 is the top and 0 the end. With the default durations the hint takes 1 + 0.1 + 1 =
    // 2.1 seconds for the mini-games and 1.1 for the instruments.
    view->setPosition(1);
    return screens::playScrollHint(view, tween::sequence(view->object())
                                             .append(tween::scroll(view, 0, seconds))
                                             .wait(0.1f)
                                             .append(tween::scroll(view, 1, seconds)));
}

}  // namespace

void LevelsMangerScript::onStart() {
    instance = this;
    DataManager& data = *DataManager::instance;
    data.enableTouch();
    SoundHelperCS::instance->stopSound();
    SoundHelperCS::instance->playBGM();
    data.isFirstTimeScroll = false;
    data.isHintShow = true;
    buttonRect = UIBackBtn->object();
    // A level of 0 means that no view has been chosen yet, and opens the main one.
    if (data.CurrentMainLevel == 0) data.CurrentMainLevel = DataManager::kMainMenu;
    screens::setScale(listMiniLevelsLocks, 0);
    screens::setScale(listInstrumentLevelsLocks, 0);

    if (data.CurrentMainLevel == DataManager::kMiniGames) {
        ShowMiniGamesLevels();
        // Offline the mini-games stay shut, and the main view shows instead: with its own ad, not the last screen's.
        if (NoInternetPopup::instance) data.CurrentMainLevel = DataManager::kMainMenu;
    }
    // This is not an else, because the block above may have just put the level back to kMainMenu,
    // and the main view must then be shown here.
    if (data.CurrentMainLevel == DataManager::kInstruments) {
        ShowInstrumentLevelsLevels();
    } else if (data.CurrentMainLevel == DataManager::kMainMenu) {
        data.whichSubInstrument = 0;
        ShowMainLevels();
    }
}

void LevelsMangerScript::SetAllUICanvasSizeZero() {
    // Left running, the old pop-in would go on scaling buttons that are set to 0 below, and would
    // then start a nudge timer of its own.
    std::exchange(seq, {}).kill();
    screens::setScale({MainLevels, MiniGames, InstrumentLevels}, 0);
    for (const auto* buttons : {&listMainLevels, &listMiniLevels, &listInstrumentLevels})
        screens::setScale(*buttons, 0);
    screens::playTap();
    cancelCalls();
}

void LevelsMangerScript::ShowMainLevels() {
    SoundHelperCS::instance->playBGM();
    GoogleAds::instance->loadNativeIdNo = 1;
    screens::askFor(screens::StaticAd::NativeOverlay);
    animateUI->play("UiAnim3");
    // This must come before popIn, because it kills seq and cancels the timers.
    SetAllUICanvasSizeZero();
    MiniGames->setActive(false);
    InstrumentLevels->setActive(false);
    UIMoreBtn->setActive(true);
    buttonRect->localPosition.x = kBackX;
    MainLevels->scale = uniform(1);
    screens::setScale(listMainLevels, 1);
    // The main buttons are at full size already, so the list is empty and the call serves only to
    // start the nudging.
    popIn({});
}

void LevelsMangerScript::ShowInstrumentLevelsLevels() {
    DataManager::instance->whichSubInstrument = 0;
    showSubView(DataManager::kInstruments, InstrumentLevels, MiniGames, listInstrumentLevels);
    StartScrollingInstrument();
}

void LevelsMangerScript::ShowMiniGamesLevels() {
    // Returning before any change leaves the present view as it was when the popup opens.
    if (!passNetworkGate()) return;
    SoundHelperCS::instance->playBGM();
    showSubView(DataManager::kMiniGames, MiniGames, InstrumentLevels, listMiniLevels);
    StartScrolling();
}

void LevelsMangerScript::showSubView(int level, Object& view, Object& other, const List<Ref<Object>>& buttons) {
    SetAllUICanvasSizeZero();
    other.setActive(false);
    animateUI->play("UiAnim1");
    buttonRect->localPosition.x = kBackX;
    view.setActive(true);
    view.scale = uniform(1);
    DataManager::instance->CurrentMainLevel = level;
    popIn(buttons);
    // A quick return to the main view cancels this call, so the rectangle ad does not replace the
    // native one there.
    callAfter("showRectAds", 0.2f, &showRectAds);
}

void LevelsMangerScript::popIn(const List<Ref<Object>>& buttons) {
    seq = screens::popInOneByOne(object(), buttons).call(action([this] {
        callEvery("AnimateBtns", -1, screens::kNudgeInterval, &LevelsMangerScript::AnimateBtns);
    }));
}

void LevelsMangerScript::AnimateBtns() {
    switch (DataManager::instance->CurrentMainLevel) {
        case DataManager::kMainMenu: screens::nudgeAny(listMainLevels); break;
        case DataManager::kInstruments: screens::nudgeAny(listInstrumentLevels); break;
        case DataManager::kMiniGames: screens::nudgeAny(listMiniLevels); break;
        default: break;
    }
}

void LevelsMangerScript::showRectAds() {
    screens::askFor(screens::StaticAd::Rectangle);
}

void LevelsMangerScript::StartScrolling() {
    run(ScrollFromBottomToTop());
}

void LevelsMangerScript::StartScrollingInstrument() {
    run(ScrollFromBottomToTopInstrument());
}

Routine LevelsMangerScript::ScrollFromBottomToTop() {
    return scrollDownAndBack(m_MinigameScrollRect, scrollDuration);
}

Routine LevelsMangerScript::ScrollFromBottomToTopInstrument() {
    return scrollDownAndBack(m_InstrumentScrollRect, scrollDurationInstu);
}

}  // namespace chimewood
