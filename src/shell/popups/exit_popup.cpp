/*
 * Runs the popup that asks before leaving an activity. At its start it marks itself open, picks
 * what to show beneath the question and words the question by the bar button that was tapped. Yes
 * reads that same button again to decide where to go, so whichUIBtnTap must not change while the
 * popup is open. No plays the closing animation and then destroys the popup.
 */
#include "shell/popups/exit_popup.h"

#include <string_view>

#include "core/core.h"
#include "more_apps/more_apps.h"
#include "shell/popup_provider.h"
#include "shell/popups/popup_parts.h"
#include "shell/screens/screen_steps.h"

namespace chimewood {
namespace {

void setOpen(bool open) {
    DataManager::instance->isExitPopOpen = open;
    GoogleAds::instance->showStaticAd();
}

void report(const std::string& what) {
    FirebaseInit::instance->logEvent("ExitPop", what, "Success");
}

// An activity with a menu of its own returns to that menu, and any other scene to the level
// screen.
std::string_view menuOf(std::string_view scene) {
    if (scene == "SoundLevel") return "SubLevelSounds";
    if (scene == "FindTheDifference") return "SubScreenFindDifference";
    if (scene == "ColoringPage") return "SubLevelTapToFill";
    if (scene == "ColoringFreeHand") return "SubLevelFreeHand";
    return "LevelScreen";
}

void takeShortcut(int view) {
    SoundHelperCS::instance->playBGM();
    screens::openLevelScreen(view);
}

}  // namespace

void ExitPopScript::onStart() {
    setOpen(true);
    DataManager& data = *DataManager::instance;
    // The count goes up at each opening, whether or not there are apps to promote. When it becomes
    // 3 the strip is shown, when it becomes 4 the promoted apps are, and if there are none the
    // strip takes their turn too.
    const bool promotes =
        ++data.cntExitOpen % 2 == 0 && KestroMoreApp::instance->MoreAppData->getNumberOfMoreAppCount() > 0;
    ExitIconAds->setActive(promotes);
    if (!promotes) IconScrollInstance = instantiate(IconScrollPrefab);

    report("Show");
    log::info("button no {}", data.whichUIBtnTap);
    switch (data.whichUIBtnTap) {
        case DataManager::kBackButton: textTitle->text = "ARE YOU SURE YOU WANT TO EXIT?"; break;
        case DataManager::kMiniGamesButton: textTitle->text = "GO TO MINI GAMES?"; break;
        case DataManager::kInstrumentsButton: textTitle->text = "GO TO INSTRUMENTS?"; break;
        // For any other button the title given by the builder stays.
        default: break;
    }
}

void ExitPopScript::yesBtn() {
    setOpen(false);
    switch (DataManager::instance->whichUIBtnTap) {
        case DataManager::kMiniGamesButton: takeShortcut(DataManager::kMiniGames); break;
        case DataManager::kInstrumentsButton: takeShortcut(DataManager::kInstruments); break;
        // Leaving by the back button shows an interstitial and goes to the menu of the running
        // scene. The two shortcuts above do neither.
        default:
            GoogleAds::instance->ShowInterstitialAd();
            report("YesBtn");
            popups::pulse(*btn_Yes);
            tapSnd();
            scenes::load(menuOf(scenes::activeName()));
    }
}

void ExitPopScript::noBtn() {
    report("NoBtn");
    popups::pulse(*btn_No);
    setOpen(false);
    tapSnd();
    object().get<Animator>()->play("ExitPopClose");
    destroy(IconScrollInstance);
    // As long as the closing animation, so that the popup is gone just as it has faded.
    callAfter("DestroyFunc", 0.15f, &ExitPopScript::DestroyFunc);
}

void ExitPopScript::MoreBtn() {
    report("MoreBtn");
    popups::pulse(*btn_More);
    tapSnd();
    CommonPrefabHandler::instance->loadMoreApp();
}

void ExitPopScript::tapSnd() {
    SoundHelperCS::instance->playTapSounds();
}

}  // namespace chimewood
