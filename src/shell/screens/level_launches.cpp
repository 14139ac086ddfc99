/*
 * Carries out the launches that the menu tiles ask for, and the way back. Most ask the network
 * gate first and stop there when it fails; ad requests follow, and then a choice stored in
 * DataManager or a scene to load. Colouring takes two steps: the ads and the tap sound at once,
 * and the scene 0.2 seconds later, behind the gate.
 */
#include <utility>

#include "core/core.h"
#include "shell/popups/no_internet_popup.h"
#include "shell/screens/level_screen.h"
#include "shell/screens/screen_steps.h"

namespace chimewood {
namespace {

using screens::StaticAd;

constexpr float kColouringDelay = 0.2f;

/// The run's first colouring launch is spared its interstitial, and so is the first after a rewarded video.
void beginColouringLaunch() {
    screens::askFor(StaticAd::Banner);
    screens::playTap();
    DataManager& data = *DataManager::instance;
    // The second flag is read only if the first was false. With both set, one launch uses up
    // isFirstTimeAds and the next one isRewardWatched, so two launches go without an interstitial.
    if (std::exchange(data.isFirstTimeAds, false) || std::exchange(data.isRewardWatched, false)) return;
    screens::requestInterstitial();
}

/// Another launch may have been tapped during the delay.
void finishColouringLaunch(std::string_view menu) {
    // Leaving is tested first, so the popup does not open over a launch that is already under way.
    if (!LoadingNextScene::isLeavingScene() && passNetworkGate()) scenes::load(menu);
}

}  // namespace

void LevelsMangerScript::redirToMiniGamesLevels(int LevelNumber) {
    if (!passNetworkGate()) return;
    screens::requestInterstitial();
    log::info("minigames {}", LevelNumber);
    screens::playTap();
    DataManager& data = *DataManager::instance;
    data.isHintShow = true;
    screens::askFor(StaticAd::Banner);
    data.MinigameLvlNo = LevelNumber;
    data.CurrentMiniGameLevel = data.GetMinigameIndex(LevelNumber);
    data.redirToMiniGamesLevels();
}

void LevelsMangerScript::redirectToPianoLevel(int LevelNumber) {
    if (!passNetworkGate()) return;
    screens::requestInterstitial();
    screens::playTap();
    DataManager& data = *DataManager::instance;
    data.whichInstrumentType = LevelNumber;
    data.isHintShow = true;
    log::info("Pref print val of {}is {}", LevelNumber,
              platform::services().preferences->getInt(DataManager::instrumentKey(LevelNumber)));
    data.redirectToMusicalInstrument();
    screens::askFor(StaticAd::Banner);
}

void LevelsMangerScript::redirectToDressup() {
    if (!passNetworkGate()) return;
    screens::askFor(StaticAd::Banner);
    screens::requestInterstitial();
    LoadingNextScene::launch(Constants::WhichLevel::Dressup);
}

void LevelsMangerScript::redirToColorPage() {
    if (!passNetworkGate()) return;
    beginColouringLaunch();
    callAfter("showColoringBook", kColouringDelay, &showColoringBook);
}

void LevelsMangerScript::redirToFreeColorPage() {
    // The gate is asked only in finishColouringLaunch, so offline the popup opens after the delay,
    // with the tap already sounded.
    beginColouringLaunch();
    callAfter("showFreeHandColors", kColouringDelay, &showFreeHandColors);
}

void LevelsMangerScript::showColoringBook() {
    finishColouringLaunch("SubLevelTapToFill");
}

void LevelsMangerScript::showFreeHandColors() {
    finishColouringLaunch("SubLevelFreeHand");
}

void LevelsMangerScript::redirToSounds() {
    if (!passNetworkGate()) return;
    screens::requestInterstitial();
    screens::askFor(StaticAd::Banner);
    scenes::load("SubLevelSounds");
}

void LevelsMangerScript::UIBack() {
    screens::playTap();
    int& level = DataManager::instance->CurrentMainLevel;
    if (level > DataManager::kMainMenu) {
        // ShowMainLevels does not set this. Left as it was, AnimateBtns would go on nudging the
        // hidden view's buttons, and the next Back would come here again.
        level = DataManager::kMainMenu;
        ShowMainLevels();
        log::info("Inside Main Levelscreen");
    } else if (level == DataManager::kMainMenu) {
        scenes::load("MainScreen");
        log::info("Inside Mainscreen");
    }
}

void LevelsMangerScript::openMoreApp() {
    screens::openMoreApps();
}

}  // namespace chimewood
