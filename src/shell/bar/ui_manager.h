#pragma once

#include <set>
#include <string>

#include "engine/engine.h"

namespace chimewood {

/// The button bar of the current scene. `addButtonBar` builds it.
class UiManager : public Component {
public:
    /// Set when the bar starts.
    static inline Ref<UiManager> instance;

    /// Its parent is the coin panel.
    Ref<Text> CoinText;
    Ref<Button> minigameBtn;
    Ref<Button> instrumentBtn;
    Ref<Button> nextBtn;
    Ref<Button> backBtn;
    Ref<Button> moreBtn;
    /// Seconds before Next comes up in a freshly launched mini-game.
    float nextBtnShowDur = 5;
    Ref<Animator> animator;

    /// Goes up one menu, or asks whether to leave the activity.
    void BackBtn();
    void MoreBtn();
    void NextBtn();
    void MinigameBtn();
    void InstrumentBtn();

    void updateCoinValue();
    void hideCoinPanel();
    void showCoinPanel();

    /// A Next that is still waiting to come up does so all the same.
    void hideAllUIBtns();
    /// Hides the two shortcuts.
    void hideLevelBtns();
    void showMinigameBtn();
    void showInstrumentBtn();

    /// Hides Next, and keeps it from coming up.
    void hideNextBtn();
    /// Hides Next for now.
    void hideNextOnstartBtn();
    /// Next pops up, and then wiggles for as long as the scene lasts.
    void showNextBtns();
    void idleNextBtnEffect();

    /// The bar drops in from above.
    void playAnim2();
    void disableUI() {}

private:
    void onStart() override;
    void delayNext(float delay);
    void offerShortcut(int whichButton);

    /// Scenes that have no Next to delay, even in the mini-games section.
    const std::set<std::string> targetScenes{"LevelScreen",       "SubLevelSounds",    "SubScreenFindDifference",
                                             "FindTheDifference", "SubLevelTapToFill", "ColoringPage",
                                             "ColoringFreeHand",  "SubLevelFreeHand"};
};

}  // namespace chimewood
