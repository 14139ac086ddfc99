// The life of the ads service. Its formats are in static_ads.cpp and full_screen_ads.cpp.

#include "core/ads/google_ads.h"

#include "core/while_alive.h"
#include "engine/log.h"

namespace chimewood {

void GoogleAds::onFirstCopy() {
    log::info("GoogleAd Awake New Object");
    if (GameAdsIDs::hasOpenAds) {
        platform::services().device->setAppStateListener([this](auto state) { OnAppStateChanged(state); });
    }
    // The countdown between interstitials depends on this call: it is what makes one unit of
    // `InterAdTimer` a second.
    callEvery("tick", 1, 1, &GoogleAds::tick);
}

void GoogleAds::onLaterCopy() {
    log::info("GoogleAd Destroy New Object");
}

void GoogleAds::onDestroy() {
    // A later copy passes through here as well when it is destroyed. It must not take away the
    // listener that the first copy has set.
    if (!isInstance()) return;
    if (GameAdsIDs::hasOpenAds) platform::services().device->setAppStateListener({});
    _bannerView.reset();
    _RectView.reset();
    _nativeOverlayAd.reset();
    interstitialAd.reset();
    rewardedAd.reset();
    appOpenAd.reset();
}

void GoogleAds::onStart() {
    // The units have to be chosen before `initialize`, since the loads that `onInitialized` starts
    // read them. Outside test mode the initial values of the fields stand.
    if (GameAdsIDs::isTestMode) {
        _adBannerUnitId = GameAdsIDs::admobBannerID_Test;
        _adRectUnitId = GameAdsIDs::admobRectID_Test;
        _adInterUnitId = GameAdsIDs::admobInterstitialID_Test;
        _adRewardUnitId = GameAdsIDs::admobRewardID_Test;
        _adAppOpenAdUnitId = GameAdsIDs::admobAppOpenAdID_Test;
        _adNativeOverlayAdUnitId = GameAdsIDs::admobNativeOverlayAdID_Test;
        _adNativeOverlayAdUnitFirstId = GameAdsIDs::admobNativeOverlayAdFirstID_Test;
    }
    log::info("GoogleAd Start New Object");
    platform::services().ads->initialize(whileAlive(*this, [this](const auto& adapters) { onInitialized(adapters); }));
    log::info("Google AD On Start");
}

// An adapter that is not ready is only logged and holds nothing up. The configuration goes first,
// so that the opening requests already carry the child-directed tag, the age-of-consent tag and
// the content rating. No banner or rectangle is loaded here, as those are made when first shown.
void GoogleAds::onInitialized(const std::vector<platform::AdAdapter>& adapters) {
    for (const auto& [name, ready] : adapters)
        log::info("Adapter: {}{}", name, ready ? " is initialized." : " not ready.");
    setConfig();
    LoadInterstitialAd();
    if (GameAdsIDs::hasRewardedAds) LoadRewardedAd();
    if (GameAdsIDs::hasOpenAds) LoadAppOpenAd();
    if (GameAdsIDs::hasNativeOverlayAds) LoadNativeOverlayAd();
}

// All values come from compile-time settings, so one call before the first load is enough.
void GoogleAds::setConfig() {
    using platform::settings::kAdTestDevices;
    platform::services().ads->configure({.childDirected = GameAdsIDs::isFamilyTag,
                                         .underAgeOfConsent = GameAdsIDs::isAgeOfConsent,
                                         .maxContentRating = GameAdsIDs::AdContentRating,
                                         .testDeviceIds = {std::begin(kAdTestDevices), std::end(kAdTestDevices)}});
}

}  // namespace chimewood
