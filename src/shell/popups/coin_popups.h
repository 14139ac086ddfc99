#pragma once

#include "engine/engine.h"

namespace chimewood {

/// Offers the current instrument variant for `DataManager::commonCoinDeduct` coins, or coins for a video.
class CoinVideoPopCS : public Component {
public:
    /// The values of `popupType`, which is 0 while the popup is unopened.
    static constexpr int kQuestion = 1, kNotice = 2;

    /// The question, and the notice that the coins are not enough.
    Ref<Text> PopText;
    Ref<Text> PopText2;
    Ref<Animator> PopUpAnim;
    Ref<Text> CoinText;
    int popupType = 0;

    void openCoinPop();
    void openNotEnoughCoinPop();
    void openVideoPop();

    /// Pays, unlocks and launches the instrument. It charges once only, and shows the notice if the coins fall short.
    void yesBtnClick();
    void noBtnClick();
    void WatchVideoAd();
    void miniGamesBtnClick();
    void desPop() { destroy(object()); }
    void Reward();

private:
    void onStart() override { showBalance(); }
    void onUpdate() override;
    void showBalance();

    bool paid_ = false;
};

/// Offers a rewarded video, and returns to the level screen once it has been watched.
class VideoPopCS : public Component {
public:
    void WatchAd();
    void ClosePop();
    void DestroyGOB() { destroy(object()); }
    void Reward();

private:
    void onUpdate() override;
};

void buildCoinPopup(Object& root);
void buildVideoPopup(Object& root);

}  // namespace chimewood
