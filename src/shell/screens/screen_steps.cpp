/*
 * Wraps the calls to the shared ad, sound, popup and scene services that screens make on entry and
 * on launch. The ad steps write their flags in DataManager first and then have GoogleAds show the
 * result.
 */
#include "shell/screens/screen_steps.h"

#include <utility>

#include "core/core.h"
#include "shell/popup_provider.h"

namespace chimewood::screens {

// The native flag must be set first, as setRectangleAd shows the ads at once. Banner leaves both
// flags false.
void askFor(StaticAd ad) {
    DataManager::instance->isNativeAdShown = ad == StaticAd::NativeOverlay;
    setRectangleAd(ad == StaticAd::Rectangle);
}

void setRectangleAd(bool shown) {
    DataManager::instance->isRectAdShown = shown;
    GoogleAds::instance->showStaticAd();
}

void requestInterstitial() {
    if (GoogleAds::instance) GoogleAds::instance->ShowInterstitialAd();
}

void tryAppOpenAd() {
    // The exchange clears the flag as it reads it, so a second call finds false and does nothing.
    if (std::exchange(DataManager::instance->initAppOpenAdShow, false)) GoogleAds::instance->ShowAppOpenAd();
}

void openLevelScreen(int view) {
    DataManager::instance->CurrentMainLevel = view;
    scenes::load("LevelScreen");
}

int levelScreenView() {
    return scenes::activeName() == "LevelScreen" ? DataManager::instance->CurrentMainLevel : 0;
}

void playTap() {
    SoundHelperCS::instance->playTapSounds();
}

void openMoreApps() {
    playTap();
    CommonPrefabHandler::instance->loadMoreApp();
}

}  // namespace chimewood::screens
