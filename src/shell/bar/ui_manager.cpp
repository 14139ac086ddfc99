/*
 * Drives the button bar of a scene: its start resets the shared flags in DataManager and decides
 * which buttons show, and the tap handlers then turn taps into scene changes or popups. Back, Next
 * and the two shortcuts write `whichUIBtnTap` before they redirect or open anything, because the
 * calls that follow take no word of which button it was. Next can come up late through a named
 * timed call, which `hideNextBtn` cancels by the same name.
 */
#include "shell/bar/ui_manager.h"

#include "core/core.h"
#include "more_apps/panel.h"
#include "shell/popup_provider.h"
#include "shell/screens/screen_steps.h"

namespace chimewood {
namespace {

constexpr float kSoundPageNextDelay = 10;

bool isCelebrating() {
    return DataManager::instance->isBallonPopup;
}

/// The more-apps panel outlives a change of scene, unlike the popups.
bool isPanelOpen() {
    return KestroMoreApp::instance && KestroMoreApp::instance->MoreLayout->isActiveInScene();
}

}  // namespace

void UiManager::onStart() {
    screen::setTargetFrameRate(60);
    instance = this;
    // Both shortcuts start hidden, and the section and scene name below decide what comes back.
    hideLevelBtns();

    DataManager& data = *DataManager::instance;
    data.whichUIBtnTap = DataManager::kNoButton;
    data.isExitPopOpen = data.isBallonPopup = false;
    // Read from the panel instead of cleared, because a panel still open from the last scene has
    // to go on blocking Back.
    data.isMoreAppOpen = isPanelOpen();
    data.TouchedEnabled = true;
    // A popup that went with the last scene has left its rectangle ad behind, over Back.
    GoogleAds::instance->showStaticAd();

    const std::string& scene = scenes::activeName();
    if (data.CurrentMainLevel == DataManager::kInstruments) showMinigameBtn();
    if (data.CurrentMainLevel == DataManager::kMiniGames) {
        showInstrumentBtn();
        // The numbers are equal when a game has reloaded its own scene for another turn.
        const bool launched = data.lastMinigameLvlNo != data.MinigameLvlNo && !LoadingNextScene::isLeavingScene();
        // Menus and other scenes in `targetScenes` leave `lastMinigameLvlNo` alone, so passing
        // through one does not use up the launch. Going from game 2 to game 3, the first start
        // finds 2 and 3, stores 3 and delays Next; a reload finds 3 and 3 and leaves Next as it
        // is.
        if (launched && !targetScenes.contains(scene)) {
            data.lastMinigameLvlNo = data.MinigameLvlNo;
            delayNext(nextBtnShowDur);
        }
    }

    if (scene == "FindTheDifference") {
        showInstrumentBtn();
    } else if (scene == "PianoTiles") {
        // Takes back the shortcut that the section check may have shown above. Next is only hidden
        // for now, so a delay begun above still brings it up.
        hideLevelBtns();
        hideNextOnstartBtn();
    } else if (scene == "SoundLevel") {
        log::info("Show Sound next btn");
        if (data.whichSoundLvls != DataManager::kColourPage) {
            log::info("Show Sound next btn");
            delayNext(kSoundPageNextDelay);
        }
    }
    updateCoinValue();
}

void UiManager::BackBtn() {
    DataManager& data = *DataManager::instance;
    // An open panel, exit popup or celebration swallows the tap. A flag that stayed set would
    // leave Back dead until the next bar starts and resets it.
    if (data.isMoreAppOpen || data.isExitPopOpen || data.isBallonPopup) return;
    data.whichUIBtnTap = DataManager::kBackButton;
    SoundHelperCS::instance->playTapSounds();

    const std::string& scene = scenes::activeName();
    const int view = screens::levelScreenView();
    if (view == DataManager::kMainMenu) {
        scenes::load("MainScreen");
    } else if (view == DataManager::kInstruments || view == DataManager::kMiniGames || scene == "SubLevelSounds" ||
               scene == "SubLevelTapToFill" || scene == "SubLevelFreeHand") {
        screens::openLevelScreen(DataManager::kMainMenu);
    } else if (scene == "SubScreenFindDifference") {
        // The page menu of this mini-game lies one level below the mini-games menu, so Back goes
        // there and not to the main menu.
        screens::openLevelScreen(DataManager::kMiniGames);
    } else {
        // Whatever matched no menu above counts as an activity, which is left only through the
        // exit popup.
        data.stopStartVocal();
        CommonPrefabHandler::instance->loadExitPopup();
    }
}

void UiManager::MoreBtn() {
    if (isCelebrating()) return;
    log::info("More btn");
    CommonPrefabHandler::instance->loadMoreApp();
}

void UiManager::NextBtn() {
    if (isCelebrating()) return;
    SoundHelperCS::instance->stopSound();
    log::info("Next btn");
    DataManager::instance->whichUIBtnTap = DataManager::kNextButton;
    DataManager::instance->stopStartVocal();
    LoadingNextScene::RedirectFunc();
}

void UiManager::MinigameBtn() {
    offerShortcut(DataManager::kMiniGamesButton);
}

void UiManager::InstrumentBtn() {
    offerShortcut(DataManager::kInstrumentsButton);
}

// Neither shortcut changes scene itself. `loadExitPopup` takes no argument, so `whichUIBtnTap`
// carries the choice and has to be written before the popup is created.
void UiManager::offerShortcut(int whichButton) {
    if (isCelebrating()) return;
    SoundHelperCS::instance->stopSound();
    DataManager::instance->whichUIBtnTap = whichButton;
    CommonPrefabHandler::instance->loadExitPopup();
}

void UiManager::updateCoinValue() {
    CoinText->text = std::to_string(DataManager::instance->currentCoin);
}

// Zero scale hides the panel but leaves its object active, and `showCoinPanel` undoes it by
// restoring the scale.
void UiManager::hideCoinPanel() {
    CoinText->object().parent()->scale = {};
}

void UiManager::showCoinPanel() {
    CoinText->object().parent()->scale = {1, 1};
}

void UiManager::hideAllUIBtns() {
    for (const Ref<Button>& button : {nextBtn, minigameBtn, instrumentBtn, backBtn, moreBtn}) {
        button->object().setActive(false);
    }
}

void UiManager::hideLevelBtns() {
    minigameBtn->object().setActive(false);
    instrumentBtn->object().setActive(false);
}

void UiManager::showMinigameBtn() {
    minigameBtn->object().setActive(true);
}

void UiManager::showInstrumentBtn() {
    instrumentBtn->object().setActive(true);
}

void UiManager::hideNextBtn() {
    // The name has to match the one in `delayNext`, or a waiting Next would still come up.
    cancelCall("showNextBtns");
    hideNextOnstartBtn();
}

void UiManager::hideNextOnstartBtn() {
    nextBtn->object().setActive(false);
}

void UiManager::delayNext(float delay) {
    hideNextOnstartBtn();
    callAfter("showNextBtns", delay, &UiManager::showNextBtns);
}

void UiManager::showNextBtns() {
    Object& next = nextBtn->object();
    next.setActive(true);
    // Starting from zero lets the tween grow the button to full size in 0.2 seconds. The wiggle is
    // asked for a second later, when the growth is over.
    next.scale = {};
    tween::scale(next, 1, 0.2f);
    callAfter("idleNextBtnEffect", 1, &UiManager::idleNextBtnEffect);
}

void UiManager::idleNextBtnEffect() {
    Object& next = nextBtn->object();
    // One round lasts four seconds, a rest and three turns of a second each. It ends at angle 0,
    // so the next round begins without a jump.
    tween::sequence(next)
        .wait(1)
        .append(tween::rotate(next, -10, 1))
        .append(tween::rotate(next, 10, 1))
        .append(tween::rotate(next, 0, 1))
        .loops(kForever);
}

void UiManager::playAnim2() {
    animator->play("UiAnim2");
}

}  // namespace chimewood
