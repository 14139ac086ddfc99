/*
 * Plays the sounds of the level-complete popup and carries out its four buttons. Each button is
 * first logged and pulsed, and then leads to a replay, the level screen, more apps or the next
 * activity.
 */
#include "shell/popups/complete_popup.h"

#include "core/core.h"
#include "shell/popup_provider.h"
#include "shell/popups/popup_parts.h"

namespace chimewood {
namespace {

void acknowledge(Object& button, const std::string& name) {
    FirebaseInit::instance->logEvent("CompPop", name, "Success");
    popups::pulse(button);
}

}  // namespace

// The fanfare comes at 0.75 s and the claps at 1.25, 1.75, 2.25 and 2.75 s. The stars in the
// popup's scene are timed to these.
Routine CompletePopCs::SoundFunc() {
    co_await seconds(0.75f);
    SoundHelperCS::instance->playSound(CompleteSound);
    for (int claps = 0; claps < 4; ++claps) {
        co_await seconds(0.5f);
        SoundHelperCS::instance->playSound(Clap);
    }
}

void CompletePopCs::restartBtn() {
    acknowledge(*btn_Restart, "RestartBtn");
    DataManager::instance->redirToMiniGamesLevels();
}

void CompletePopCs::levelBtn() {
    acknowledge(*btn_Level, "LevelBtn");
    scenes::load("LevelScreen");
}

void CompletePopCs::MoreBtn() {
    acknowledge(*btn_More, "MoreBtn");
    CommonPrefabHandler::instance->loadMoreApp();
}

void CompletePopCs::nextBtn() {
    acknowledge(*btn_Next, "NextBtn");
    // Recorded before the redirect, while this popup is still there to do it.
    DataManager::instance->whichUIBtnTap = DataManager::kNextButton;
    LoadingNextScene::RedirectFunc();
}

}  // namespace chimewood
