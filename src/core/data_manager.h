#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/constants.h"
#include "core/first_copy.h"

namespace chimewood {

/// Everything that the scenes hand to each other, the touch gate, the saved progress and the routes to the activities.
/// It never resets a flag by itself: each screen sets those that it needs when it starts.
class DataManager : public FirstCopy<DataManager> {
public:
    /// The values of `CurrentMainLevel`, which is 0 until the level screen first starts.
    static constexpr int kMainMenu = 2, kInstruments = 3, kMiniGames = 4, kSubLevels = 5;
    /// The values of `whichUIBtnTap`.
    static constexpr int kNoButton = 0, kBackButton = 1, kNextButton = 2, kMiniGamesButton = 3, kInstrumentsButton = 4;
    /// The last of the sound pages, which Next passes over.
    static constexpr int kColourPage = 9;

    /// The numbers of the mini-games, in the order in which Next plays them.
    List<int> mingameSeqNo;
    /// The touch gate: see `checkBackTouch`.
    bool TouchedEnabled = true;
    bool isMouseDown = false;
    /// The section that the child is in.
    int CurrentMainLevel = 0;
    bool isAppreciationPopOpen = false;
    /// Openings of the exit popup in this run.
    int cntExitOpen = 0;
    /// Turns of the endless mini-games, all counted together, since the last celebration.
    int cntReloadScene = 0;
    /// Either spares the next colouring launch its interstitial.
    bool isFirstTimeAds = true;
    bool isRewardWatched = false;
    /// The next sound page shows its tap hint.
    bool isSoundTapHint = false;
    /// A position in `mingameSeqNo`.
    int CurrentMiniGameLevel = 0;
    /// The connect-the-dots picture reached in this run.
    int whichConnectObj = 0;
    /// From 1 to 7, and its variant from 0 to 2.
    int whichInstrumentType = 1;
    int whichSubInstrument = 0;
    /// The number of the mini-game being played.
    int MinigameLvlNo = 0;
    /// The button of the in-level bar that was tapped last.
    int whichUIBtnTap = kNoButton;
    /// The sound page, from 0 to 9. Page 9 is the colour page.
    int whichSoundLvls = 0;
    /// The spot-the-difference picture.
    int whichDifferenceLvls = 0;
    /// The exit popup's activity strip has been tapped in this run.
    bool isFirstTime = false;
    /// The colouring palette's opening scroll has run since the level screen last started.
    bool isFirstTimeScroll = false;
    /// The next activity to start shows its opening hint.
    bool isHintShow = true;
    /// The palette colour chosen last.
    int colorCount = 0;
    /// The tap-to-fill page and the free-hand page.
    int whichPage = 0;
    int whichColorFreeHand = 0;
    bool isExitPopOpen = false;
    /// The celebration is running.
    bool isBallonPopup = false;
    /// The static ad that the screen asks for: see `GoogleAds::showStaticAd`.
    bool isNativeAdShown = false;
    bool isRectAdShown = false;
    bool isMoreAppOpen = false;
    /// The run's one unprompted app-open ad is still to be tried.
    bool initAppOpenAdShow = true;
    /// Tells the coin or video popup that its video has earned the reward.
    bool RewardAdShowSuccess = false;
    /// What a video from the coin popup earns, and the price that the popup asks.
    int earnCoins = 100;
    int commonCoinDeduct = 0;
    /// Change it only through `setCurrentCoin` and `addToCurrentCoin`, which save it.
    int currentCoin = 0;
    /// The mini-game for which the button bar last delayed its Next button.
    int lastMinigameLvlNo = -1;

    /// The content pack of each level that has one.
    static inline std::map<Constants::WhichLevel, std::string> assetPackLink;

    static void setupAssetPackData();
    /// Logs an error and answers nothing for a level without a pack, and for a name that is no level.
    static std::optional<std::string> getPackName(Constants::WhichLevel levelIndex);
    static std::optional<std::string> getPackName(const std::string& levelName);

    /// True when a touch is to be ignored: it is on the UI, the gate is closed or a popup is open.
    bool checkBackTouch() const;
    bool IsPointerOverUIObject() const;
    void enableTouch() { TouchedEnabled = true; }
    void disableTouch() { TouchedEnabled = false; }
    /// The same after `t` seconds. A later opposite call does not cancel it.
    void enableTouch(float t);
    void disableTouch(float t);

    int getCurrentCoin() const { return currentCoin; }
    void setCurrentCoin(int coin);
    /// `coin` may be negative. The balance stops at the ends of the range of `int`.
    void addToCurrentCoin(int coin);

    void unlockInstrument(int instrument, int subinstrument);
    void completedDifference(int whichLevel);
    /// The preferences that these two set to 1.
    static std::string instrumentKey(int instrument);
    static std::string variantKey(int instrument, int subinstrument);
    static std::string differenceKey(int whichLevel);

    void resetAllRectNativeVariable();

    /// Launches the mini-game at position `CurrentMiniGameLevel`. A position outside the order is only logged.
    void redirToMiniGamesLevels();
    void redirectToMusicalInstrument();
    void redirToSoundsLevel();
    /// The game's first position in `mingameSeqNo`, or -1.
    int GetMinigameIndex(int minigameNo) const;
    /// Comes half a second after the launch of a mini-game, unless it is stopped. No game has a vocal for it.
    void startVocal() {}
    void stopStartVocal();

private:
    void onStart() override;
};

}  // namespace chimewood
