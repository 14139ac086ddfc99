#pragma once

#include "core/core.h"

/// The four menus of pages that lie between the level screen and an activity.
namespace chimewood {

class PageMenu : public Component {
public:
    List<Ref<Object>> listLevels;
    Ref<ScrollView> LvlScrollRect;
    float scrollDuration = 1;
    /// The pop-in of the buttons.
    Tween seq;

    /// Opens that page behind the loading overlay. Offline, it only opens the no-internet popup.
    void redirectToLevel(int LevelNumber);
    static void openMoreApp();
    /// Scrolls from the last pages up to the first, to show that there are more.
    void StartScrolling();

protected:
    /// The scene that plays the pages, and where it looks for the page's number.
    PageMenu(Constants::WhichLevel level, int DataManager::*page) : level_(level), page_(page) {}

    void onStart() override;
    virtual void showLevels();
    virtual void AnimateBtns();
    /// The ads on the way to a page.
    virtual void showLeavingAds();
    static void showFullAds();

private:
    Routine ScrollFromBottomToTop();

    Constants::WhichLevel level_;
    int DataManager::*page_;
};

class SubLvlTapToFill : public PageMenu {
public:
    /// Where it puts Back, within its parent.
    static constexpr float kBackX = 631 / kPixelsPerUnit;

    Ref<Button> UIBackBtn;
    Ref<Object> buttonRect;

    SubLvlTapToFill() : PageMenu(Constants::WhichLevel::ColoringPage, &DataManager::whichPage) {}

private:
    void onStart() override;
};

class SubLvlFreeDraw : public PageMenu {
public:
    SubLvlFreeDraw() : PageMenu(Constants::WhichLevel::ColoringFreeHand, &DataManager::whichColorFreeHand) {}

private:
    void showLeavingAds() override;
};

class sublevelSoundController : public PageMenu {
public:
    List<Ref<Object>>& listSoundsLevels = listLevels;

    sublevelSoundController() : PageMenu(Constants::WhichLevel::SoundLevel, &DataManager::whichSoundLvls) {}

    void redirectToSoundLevel(int LevelNumber) { redirectToLevel(LevelNumber); }

private:
    void onStart() override;
    void showLevels() override;
};

class sublevelDifference : public PageMenu {
public:
    List<Ref<Object>>& listDiffLevels = listLevels;
    /// By picture: the cover that it loses, and the tick that it gets, once it has been completed.
    List<Ref<Object>> listOverlay;
    List<Ref<Object>> listTick;

    sublevelDifference() : PageMenu(Constants::WhichLevel::FindTheDifference, &DataManager::whichDifferenceLvls) {
        scrollDuration = 0.5f;
    }

private:
    void onStart() override;
    void showLevels() override;
    void AnimateBtns() override;
};

void buildSubLevelTapToFill(Object& root);
void buildSubLevelFreeHand(Object& root);
void buildSubLevelSounds(Object& root);
void buildSubScreenFindDifference(Object& root);

}  // namespace chimewood
