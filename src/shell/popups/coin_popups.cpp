/*
 * Answers the buttons of the coin popup and the video popup, and hands out what a watched video
 * earns. The ad's callback merely raises RewardAdShowSuccess, and the popup's next onUpdate takes
 * the flag and acts on it. The coin popup then adds coins, while the video popup goes back to the
 * level screen. Both read the same flag, so whichever updates first consumes the reward.
 */
#include "shell/popups/coin_popups.h"

#include <utility>

#include "core/core.h"
#include "shell/bar/ui_manager.h"
#include "shell/screens/level_screen.h"
#include "shell/screens/screen_steps.h"

namespace chimewood {
namespace {

using screens::playTap;

// Both flags are set before the ad opens, so they tell that a video was asked for. That it was
// earned is told by RewardAdShowSuccess.
void showVideo(Action onReward) {
    playTap();
    DataManager::instance->isFirstTimeAds = false;
    DataManager::instance->isRewardWatched = true;
    GoogleAds::instance->ShowRewardedAd(std::move(onReward));
}

bool takeReward() {
    // Reads and clears the flag in one step, so that one video is not rewarded again on the next
    // frame.
    return std::exchange(DataManager::instance->RewardAdShowSuccess, false);
}

}  // namespace

void CoinVideoPopCS::openCoinPop() {
    // The type records which page is open, and noBtnClick picks the closing animation by it.
    popupType = kQuestion;
    PopText->text = fmt::format("Unlock this instrument for {} Coins?", DataManager::instance->commonCoinDeduct);
    PopUpAnim->play("openCoinPopAnim");
}

void CoinVideoPopCS::openNotEnoughCoinPop() {
    popupType = kNotice;
    PopText2->text = fmt::format("Not Enough Coins! You need +{} coins to unlock this instrument!",
                                 DataManager::instance->commonCoinDeduct);
    PopUpAnim->play("openNotEnoughCoinPopew");
}

void CoinVideoPopCS::openVideoPop() {
    popupType = kQuestion;
    PopText->text = "Watch video ad to unlock this instrument?";
    PopUpAnim->play("openVideoPop");
}

void CoinVideoPopCS::yesBtnClick() {
    playTap();
    DataManager& data = *DataManager::instance;
    // Offline, the launch below stops at the gate and leaves this popup open for another Yes.
    if (!paid_) {
        // With a price of 100, a balance of 99 brings up the notice, and a balance of exactly 100
        // pays and leaves 0.
        if (data.currentCoin < data.commonCoinDeduct) {
            openNotEnoughCoinPop();
            return;
        }
        // Set together with the charge, so that a further Yes goes straight to the launch.
        paid_ = true;
        data.addToCurrentCoin(-data.commonCoinDeduct);
        data.unlockInstrument(data.whichInstrumentType, data.whichSubInstrument);
        showBalance();
    }
    log::info("yes click redirect");
    LevelsMangerScript::redirectToPianoLevel(data.whichInstrumentType);
}

void CoinVideoPopCS::noBtnClick() {
    playTap();
    if (popupType == kQuestion) PopUpAnim->play("CloseCoinPopAnim");
    if (popupType == kNotice) PopUpAnim->play("CloseNotEnoughCoinPopew");
    // The closing animation takes 0.3 s for the panel and 0.15 s for the backing, so it is over
    // before the popup is destroyed.
    callAfter("desPop", 1, &CoinVideoPopCS::desPop);
}

void CoinVideoPopCS::WatchVideoAd() {
    showVideo(action(&CoinVideoPopCS::Reward));
}

void CoinVideoPopCS::Reward() {
    DataManager::instance->RewardAdShowSuccess = true;
}

void CoinVideoPopCS::miniGamesBtnClick() {
    playTap();
    screens::openLevelScreen(DataManager::kMiniGames);
}

void CoinVideoPopCS::onUpdate() {
    if (!takeReward()) return;
    DataManager& data = *DataManager::instance;
    data.addToCurrentCoin(data.earnCoins);
    showBalance();
    // From the main menu or the mini-games the level screen is loaded afresh. Among the
    // instruments the popup just closes, and the player can choose again with the new balance.
    switch (data.CurrentMainLevel) {
        case DataManager::kMainMenu:
        case DataManager::kMiniGames: scenes::load("LevelScreen"); break;
        case DataManager::kInstruments: noBtnClick(); break;
        default: break;
    }
    log::info("Inside level redirect update reward");
}

void CoinVideoPopCS::showBalance() {
    CoinText->text = std::to_string(DataManager::instance->currentCoin);
    // The popup's own counter is updated in any case, the bar's only where there is a bar.
    if (UiManager::instance) UiManager::instance->updateCoinValue();
}

void VideoPopCS::WatchAd() {
    showVideo(action(&VideoPopCS::Reward));
}

void VideoPopCS::Reward() {
    DataManager::instance->RewardAdShowSuccess = true;
}

void VideoPopCS::onUpdate() {
    if (takeReward()) scenes::load("LevelScreen");
}

void VideoPopCS::ClosePop() {
    playTap();
    object().get<Animator>()->play("InitVideoPOp_R");
    // Matches the closing animation, 0.3 s for the panel and 0.15 s for the backing. A longer
    // animation would be cut off.
    callAfter("DestroyGOB", 0.45f, &VideoPopCS::DestroyGOB);
}

}  // namespace chimewood
