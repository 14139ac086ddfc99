#pragma once

#include <stdexcept>
#include <string_view>

#include "platform/ads.h"
#include "platform/settings.h"

namespace chimewood {
namespace ad_settings {

/// A tag as the settings spell it. Any other spelling stops the build.
consteval platform::AdTag tag(std::string_view setting) {
    if (setting == "true") return platform::AdTag::True;
    if (setting == "false") return platform::AdTag::False;
    if (setting == "unspecified") return platform::AdTag::Unspecified;
    throw std::invalid_argument("an ad tag is true, false or unspecified");
}

consteval platform::AdRating rating(std::string_view setting) {
    if (setting == "G") return platform::AdRating::G;
    if (setting == "PG") return platform::AdRating::PG;
    if (setting == "T") return platform::AdRating::T;
    if (setting == "MA") return platform::AdRating::MA;
    throw std::invalid_argument("an ad content rating is G, PG, T or MA");
}

}  // namespace ad_settings

/// How the ads service is set up. The app never changes any of it while it runs.
struct GameAdsIDs {
    static constexpr const char* admobAppId = platform::settings::kAdApp;
    static constexpr const char* admobBannerID = platform::settings::kAdBanner;
    static constexpr const char* admobRectID = platform::settings::kAdRect;
    static constexpr const char* admobInterstitialID = platform::settings::kAdInterstitial;
    static constexpr const char* admobRewardID = platform::settings::kAdRewarded;
    static constexpr const char* admobAppOpenAdID = platform::settings::kAdAppOpen;
    static constexpr const char* admobNativeOverlayAdID = platform::settings::kAdNative;
    /// The native overlay that is loaded at start-up, for the language screen.
    static constexpr const char* admobNativeOverlayAdFirstID = platform::settings::kAdNativeFirst;

    static inline bool isAdaptiveBanner = true;
    static constexpr auto bannerAdPosition = platform::AdPosition::Bottom;
    static constexpr auto rectAdPosition = platform::AdPosition::TopLeft;
    static inline bool hasOpenAds = true;
    static inline bool hasNativeOverlayAds = true;
    static constexpr auto nativeOverlayAdPosition = platform::AdPosition::TopLeft;
    static constexpr auto nativeOverlayAdAncherPosition = platform::AdCorner::TopLeft;
    /// What every request says of the player.
    static constexpr auto isFamilyTag = ad_settings::tag(platform::settings::kAdChildDirected);
    static constexpr auto AdContentRating = ad_settings::rating(platform::settings::kAdMaxContentRating);
    static constexpr auto isAgeOfConsent = ad_settings::tag(platform::settings::kAdUnderAgeOfConsent);
    static inline bool hasRewardedAds = true;

    /// Uses the sample units below in place of the real ones.
    static inline bool isTestMode = false;
    static constexpr const char* admobAppId_Test = platform::settings::kAdSampleApp;
    static constexpr const char* admobBannerID_Test = platform::settings::kAdSampleBanner;
    static constexpr const char* admobRectID_Test = platform::settings::kAdSampleBanner;
    static constexpr const char* admobInterstitialID_Test = platform::settings::kAdSampleInterstitial;
    static constexpr const char* admobRewardID_Test = platform::settings::kAdSampleRewarded;
    static constexpr const char* admobAppOpenAdID_Test = platform::settings::kAdSampleAppOpen;
    static constexpr const char* admobNativeOverlayAdID_Test = platform::settings::kAdSampleNative;
    static constexpr const char* admobNativeOverlayAdFirstID_Test = platform::settings::kAdSampleNative;
};

}  // namespace chimewood
