#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "core/ads/game_ads_ids.h"
#include "core/first_copy.h"
#include "platform/services.h"

namespace chimewood {

namespace ad_reports {
struct Format;
}

/// Owns every ad. No operation tells its caller whether an ad was shown: failures go to the log and to analytics.
class GoogleAds : public FirstCopy<GoogleAds> {
public:
    enum class StaticAdType { NONE, NORMAL_BANNER, RECT_BANNER, NATIVE_AD };

    /// While 0, the native overlay is the language screen's: it has a unit and events of its own.
    int loadNativeIdNo = 0;
    std::string _adBannerUnitId = GameAdsIDs::admobBannerID;
    std::string _adRectUnitId = GameAdsIDs::admobRectID;
    std::string _adInterUnitId = GameAdsIDs::admobInterstitialID;
    std::string _adRewardUnitId = GameAdsIDs::admobRewardID;
    std::string _adAppOpenAdUnitId = GameAdsIDs::admobAppOpenAdID;
    std::string _adNativeOverlayAdUnitId = GameAdsIDs::admobNativeOverlayAdID;
    std::string _adNativeOverlayAdUnitFirstId = GameAdsIDs::admobNativeOverlayAdFirstID;

    /// Each is made when it is first shown. One that is hidden directly stays so until the choice next changes.
    std::unique_ptr<platform::BannerView> _bannerView;
    std::unique_ptr<platform::BannerView> _RectView;  // NOLINT(bugprone-reserved-identifier): named as its sibling is.
    /// The loaded ad of each format, if any.
    std::unique_ptr<platform::NativeOverlayAd> _nativeOverlayAd;
    std::unique_ptr<platform::FullScreenAd> interstitialAd;
    std::unique_ptr<platform::FullScreenAd> rewardedAd;
    std::unique_ptr<platform::FullScreenAd> appOpenAd;

    StaticAdType CurrentStaticAd = StaticAdType::NORMAL_BANNER;
    StaticAdType lastStaticAd = StaticAdType::NONE;

    /// The wait between interstitials: whether it is over, its length, and the seconds that are left of it.
    bool InterAdTimerDone = true;
    int InterAdTimeTowait = 45;
    int InterAdTimer = 0;
    /// An interstitial or a rewarded ad covers the screen.
    bool isInterRewardAdOpen = false;

    static inline Action RewardAdAction;
    bool isRwardedAdLoading = false;

    std::chrono::system_clock::time_point _expireTime;
    bool IsAppOpenFailToLoad = false;

    /// Chooses the one static ad from the flags of `DataManager`, and switches to it if the choice has changed.
    void showStaticAd();
    void LoadBannerAd();
    void LoadRectAd();
    /// Without a loaded native overlay, it rewrites the flags to ask for the rectangle.
    void ShowNativeOverlayAd();
    /// The new ad stays hidden until `ShowNativeOverlayAd`.
    void LoadNativeOverlayAd();
    /// These four only hide, and are safe when there is nothing to hide.
    void HidNativeOverlayAd();
    void DestroyBannerAd();
    void DestroyRectAd();
    void hideAllStaticAd();

    /// Whether the wait is over. An interstitial need not be loaded.
    bool isInterstitialAdReady() const;
    /// Shows nothing during the wait. Any other attempt, even a failed one, starts a new wait.
    void ShowInterstitialAd();
    void LoadInterstitialAd();

    /// Runs `action` if the reward is earned, unless a later call has replaced it.
    void ShowRewardedAd(Action action);
    void LoadRewardedAd();

    bool IsAppOpenAdAvailable() const;
    void ShowAppOpenAd();
    void LoadAppOpenAd();
    void OnAppStateChanged(platform::AppState state);

private:
    using FullScreenLoad = platform::AdLoad<platform::FullScreenAd>;

    void onFirstCopy() override;
    void onLaterCopy() override;
    void onStart() override;
    void onDestroy() override;
    void onInitialized(const std::vector<platform::AdAdapter>& adapters);
    void setConfig();

    StaticAdType checkStaticAdToShow() const;
    void hideStaticAd();
    void CreateBannerView();
    void CreateRectView();
    void onNativeOverlayLoaded(platform::AdLoad<platform::NativeOverlayAd> load);
    void RenderNativeOverlayAd();
    void DestroyNativeOverlayAd();
    const ad_reports::Format& nativeReports() const;

    void tick();
    void onInterstitialLoaded(FullScreenLoad load);
    void onRewardedLoaded(FullScreenLoad load);
    void onAppOpenLoaded(FullScreenLoad load);
    /// Makes `ad` the one held in `slot`. `onGone` follows the report of its closing or of its failure to open.
    void hold(std::unique_ptr<platform::FullScreenAd>& slot, std::unique_ptr<platform::FullScreenAd> ad,
              const ad_reports::Format& reports, std::function<void()> onGone);
};

}  // namespace chimewood
