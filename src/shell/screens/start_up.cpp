/*
 * Runs the screens between launch and the main screen. The boot screen starts the music, draws the
 * locks for the run and moves on by itself after a fixed time, while the splash and language
 * screens wait for a press. On the language screen a choice reveals Done, and Done leads to the
 * main screen. Ad flags are set before each showStaticAd call that depends on them.
 */
#include "shell/screens/start_up.h"

#include <algorithm>
#include <span>

#include "core/core.h"
#include "shell/screens/screen_steps.h"

namespace chimewood {
namespace {

/// Frees the first `size` items and then locks `totalRandom` different ones of them.
void SetLocks(std::span<bool> lockArray, int size, int totalRandom) {
    // In these arrays true means free and false means locked.
    std::ranges::fill(lockArray.first(size), true);
    for (int locked = 0; locked < totalRandom;) {
        // Only an item that was still free counts. If 3, 7 and 3 are drawn, the second 3 finds
        // false and `locked` stays at 2. So `totalRandom` must not exceed `size`, or the loop
        // would never end.
        if (std::exchange(lockArray[random::integer(0, size)], false)) ++locked;
    }
}

}  // namespace

void StartScreenCS::onStart() {
    SoundHelperCS::instance->pauseBGM();
    SoundHelperCS::instance->playCustomBG(bgMusicClip);
    platform::Preferences& preferences = *platform::services().preferences;
    if (preferences.getInt("FirstTime") == 0) preferences.setInt("FirstTime", 1);
    GoogleAds::instance->showStaticAd();
    screen::setTargetFrameRate(60);
    checkAllLocks();
    // addWaitingNotes in the boot scene times its notes by the same `kSeconds`, so the row fills
    // up just before the scene changes.
    callAfter("RedirectFunc", kSeconds, &RedirectFunc);
}

// The numbers are the items in use and how many of them to lock: 15 and 7 leave 8 free. Each array
// must hold at least its first number of items. A new call throws away the earlier draw.
void StartScreenCS::checkAllLocks() {
    SetLocks(Constants::G_BGLocks, 10, 5);
    SetLocks(Constants::G_DressLocks, 25, 10);
    SetLocks(Constants::G_HairLocks, 15, 7);
    SetLocks(Constants::G_CapLocks, 15, 7);
    SetLocks(Constants::G_ShoesLocks, 15, 7);
    SetLocks(Constants::G_InstrumentLocks, 16, 8);
    SetLocks(Constants::G_SunglassLocks, 15, 7);
    SetLocks(Constants::B_BGLocks, 10, 5);
    SetLocks(Constants::B_DressLocks, 20, 10);
    SetLocks(Constants::B_HairLocks, 15, 7);
    SetLocks(Constants::B_CapLocks, 15, 7);
    SetLocks(Constants::B_ShoesLocks, 15, 7);
    SetLocks(Constants::B_InstrumentLocks, 16, 8);
    SetLocks(Constants::B_SunglassLocks, 15, 7);
}

void StartScreenCS::RedirectFunc() {
    scenes::load("SplashScreen");
}

void MoreAppSplashScreenCS::onStart() {
    GoogleAds::instance->showStaticAd();
}

void MoreAppSplashScreenCS::goToMainScreen() {
    screens::playTap();
    scenes::load("LanguageSelection");
}

void LangSelScript::onStart() {
    screens::tryAppOpenAd();
    DataManager::instance->isNativeAdShown = true;
    GoogleAds::instance->showStaticAd();
    doneBtn->setActive(false);
}

// `langID` indexes both the titles and the buttons, so the two lists must have the same order.
// Each tap is reported, not just the choice that stands when Done is pressed.
void LangSelScript::changeLang(int langID) {
    log::info("Languae id{}", langID);
    log::info("Languae name{}", listLangTitle[langID]);
    FirebaseInit::instance->logEvent("LangScreen", "Language", listLangTitle[langID]);
    SetButtonSprites(listLangThumb, langID, sprtSubThumbSel, sprtSubThumbDefault);
    doneBtn->setActive(true);
}

// Repaints the whole list, so the button chosen before loses its highlight without being
// remembered. It also plays the tap sound, which is why changeLang does not.
void LangSelScript::SetButtonSprites(const List<Ref<Object>>& buttonList, int selectedIndex,
                                     const Sprite& selectedSprite, const Sprite& defaultSprite) {
    screens::playTap();
    for (int i = 0; i < buttonList.count(); ++i) {
        if (const auto image = buttonList[i]->getBelow<SpriteRenderer>()) {
            image->sprite = i == selectedIndex ? selectedSprite : defaultSprite;
        }
    }
}

// The native ad belongs to the language screen, so its flag is cleared and the ads are refreshed
// before the main screen loads.
void LangSelScript::funcDoneBtn() {
    DataManager::instance->isNativeAdShown = false;
    GoogleAds::instance->showStaticAd();
    scenes::load("MainScreen");
}

}  // namespace chimewood
