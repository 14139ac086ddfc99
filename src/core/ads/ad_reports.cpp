/*
 * Holds the analytics names of each ad format as constant tables, and turns what an ad tells into
 * a log line and an analytics event. `report` picks the event from the given table by the kind of
 * the ad's message and hands it to `send`, which passes it to Firebase. Requests, shows and
 * refusals have no such kind, so the code that loads and shows the ads calls `send` for them
 * directly.
 */
#include "core/ads/ad_reports.h"

#include "core/firebase_init.h"
#include "engine/log.h"

namespace chimewood::ad_reports {

// There is nothing here for failing to open, being shown or being refused, so those events stay
// empty. `report` does not test for an empty event: a format that begins to send one needs its
// names filled in first.
const Format kBanner{
    .subject = "Banner view",
    .request = {"Admob_BannerRequest", "BannerRequest"},
    .loaded = {"Admob_BannerLoaded", "BannerLoaded"},
    .loadFailed = {"Admob_BannerFailedToLoad", "BannerFailedToLoad"},
    .paid = {"Admob_BannerAdPaid", "BannerAdPaid"},
    .impression = {"Admob_BannerAdImpression", "BannerAdImpressionRecorded"},
    .clicked = {"Admob_BannerAdClicked", "BannerAdClicked"},
    .opened = {"Admob_BannerAdOpened", "BannerAdOpened"},
    .closed = {"Admob_BannerAdClosed", "BannerAdClosed"},
};

// Shares its subject with `kBanner`, so the log lines of the two read alike and only the analytics
// names tell them apart. It has no request event. The closed event is "Admob_RectBannerClosed",
// without the "Ad" that its neighbours carry.
const Format kRectangle{
    .subject = "Banner view",
    .loaded = {"Admob_RectBannerLoaded", "RectLoaded"},
    .loadFailed = {"Admob_RectBannerFailedToLoad", "RectFailedToLoad"},
    .paid = {"Admob_RectBannerAdPaid", "RectAdPaid"},
    .impression = {"Admob_RectBannerAdImpression", "RectAdImpressionRecorded"},
    .clicked = {"Admob_RectBannerAdClicked", "RectAdClicked"},
    .opened = {"Admob_RectBannerAdOpened", "RectAdOpened"},
    .closed = {"Admob_RectBannerClosed", "RectAdClosed"},
};

// Two failures have names that differ by two letters. `failedToOpen` ("FailedToShow") comes
// through `report` when the ad itself says that it could not open; `refused` ("FailToShow") is
// sent by `ShowInterstitialAd` when there is no ad to show. `refused` also shares its parameter
// with `shown`, where the value tells them apart: "Failed" or "Success".
const Format kInterstitial{
    .subject = "Interstitial ad",
    .marksInterRewardAdOpen = true,
    .request = {"Admob_InterAdRequest", "InterstitialAdRequest"},
    .loaded = {"Admob_InterAdLoaded", "InterstitialAdLoaded"},
    .loadFailed = {"Admob_InterAdFailedToLoad", "InterstitialAdFailedToLoad"},
    .paid = {"Admob_InterAdPaid", "InterstitialAdPaid"},
    .impression = {"Admob_InterAdImpression", "InterstitialAdImpressionRecorded"},
    .clicked = {"Admob_InterAdClicked", "InterstitialAdClicked"},
    .opened = {"Admob_InterAdOpened", "InterstitialAdOpened"},
    .closed = {"Admob_InterAdClosed", "InterstitialAdClosed"},
    .failedToOpen = {"Admob_InterAdFailedToShow", "InterstitialAdFailedToShow"},
    .shown = {"Admob_InterAdShow", "InterstitialAdShow"},
    .refused = {"Admob_InterAdFailToShow", "InterstitialAdShow"},
};

// `closedSubject` differs from `subject` only in its capital A, and is used for the closing log
// line alone. `shown` is sent when the reward is earned, not when the ad appears, so an ad that is
// closed early counts as opened and closed but not as shown.
const Format kRewarded{
    .subject = "Rewarded ad",
    .closedSubject = "Rewarded Ad",
    .marksInterRewardAdOpen = true,
    .request = {"Admob_RewardAdRequest", "RewardAdRequest"},
    .loaded = {"Admob_RewardAdLoaded", "RewardAdLoaded"},
    .loadFailed = {"Admob_RewardAdFailToLoad", "RewardAdFailedToLoad"},
    .paid = {"Admob_RewardAdPaid", "RewardAdPaid"},
    .impression = {"Admob_RewardAdImpression", "RewardAdImpressionRecorded"},
    .clicked = {"Admob_RewardAdClicked", "RewardAdClicked"},
    .opened = {"Admob_RewardAdOpened", "RewardAdOpened"},
    .closed = {"Admob_RewardAdClosed", "RewardAdClosed"},
    .failedToOpen = {"Admob_RewardAdFailedToShow", "RewardAdFailedToShow"},
    .shown = {"Admob_RewardAdShow", "RewardAdShow"},
    .refused = {"Admob_RewardAdFailToShow", "RewardAdShow"},
};

// `marksInterRewardAdOpen` keeps its default of false: that flag is for the ads that hold this
// format back, and this one must not hold back itself.
const Format kAppOpen{
    .subject = "App open ad",
    .request = {"Admob_AppOpenAdRequest", "AppOpenAdRequest"},
    .loaded = {"Admob_AppOpenAdLoaded", "AppOpenAdLoaded"},
    .loadFailed = {"Admob_AppOpenAdFailToLoad", "AppOpenAdFailToLoad"},
    .paid = {"Admob_AppOpenAdPaid", "AppOpenAdPaid"},
    .impression = {"Admob_AppOpenAdImpression", "AppOpenAdImpressionRecorded"},
    .clicked = {"Admob_AppOpenAdClicked", "AppOpenAdClicked"},
    .opened = {"Admob_AppOpenAdOpened", "AppOpenAdOpened"},
    .closed = {"Admob_AppOpenAdClosed", "AppOpenAdClosed"},
    .failedToOpen = {"Admob_AppOpenAdFailedToShow", "AppOpenAdFailedToShow"},
    .shown = {"Admob_AppOpenAdShow", "AppOpenAdShow"},
    .refused = {"Admob_AppOpenAdFailToShow", "AppOpenAdShow"},
};

// The impression event breaks the pattern of the others: its name has no "Ad", and its parameter
// has "Ad" after "Impression".
const Format kNative{
    .subject = "NativeOverlay ad",
    .request = {"Admob_NativeOverlayAdRequest", "NativeOverlayAdRequest"},
    .loaded = {"Admob_NativeOverlayAdLoaded", "NativeOverlayAdLoaded"},
    .loadFailed = {"Admob_NativeOverlayAdFailToLoad", "NativeOverlayAdFailToLoad"},
    .paid = {"Admob_NativeOverlayAdPaid", "NativeOverlayAdPaid"},
    .impression = {"Admob_NativeOverlayImpression", "NativeOverlayImpressionAdRecorded"},
    .clicked = {"Admob_NativeOverlayAdClicked", "NativeOverlayAdClicked"},
    .opened = {"Admob_NativeOverlayAdOpened", "NativeOverlayAdOpened"},
    .closed = {"Admob_NativeOverlayAdClosed", "NativeOverlayAdClosed"},
};

// Repeats `kNative` with "_Lang" at the end of every name and parameter, its irregular spellings
// included. A change to one table usually needs the same change in the other.
const Format kNativeOfLanguageScreen{
    .subject = "NativeOverlay ad",
    .request = {"Admob_NativeOverlayAdRequest_Lang", "NativeOverlayAdRequest_Lang"},
    .loaded = {"Admob_NativeOverlayAdLoaded_Lang", "NativeOverlayAdLoaded_Lang"},
    .loadFailed = {"Admob_NativeOverlayAdFailToLoad_Lang", "NativeOverlayAdFailToLoad_Lang"},
    .paid = {"Admob_NativeOverlayAdPaid_Lang", "NativeOverlayAdPaid_Lang"},
    .impression = {"Admob_NativeOverlayImpression_Lang", "NativeOverlayImpressionAdRecorded_Lang"},
    .clicked = {"Admob_NativeOverlayAdClicked_Lang", "NativeOverlayAdClicked_Lang"},
    .opened = {"Admob_NativeOverlayAdOpened_Lang", "NativeOverlayAdOpened_Lang"},
    .closed = {"Admob_NativeOverlayAdClosed_Lang", "NativeOverlayAdClosed_Lang"},
};

// Without a Firebase instance the event is dropped, not kept for later, so nothing sent before
// that instance exists is counted.
void send(const Event& event, const std::string& value) {
    if (FirebaseInit::instance) {
        FirebaseInit::instance->logEvent(std::string(event.name), std::string(event.parameter), value);
    }
}

// Each case returns by itself and there is no default, so a new kind would pass without a log line
// or an event until it gets a case here.
void report(const Format& format, const platform::AdEvent& event) {
    using enum platform::AdEvent::Kind;
    const std::string_view subject = format.subject;
    switch (event.kind) {
        case Loaded: return send(format.loaded);
        case FailedToLoad:
            log::error("{} failed to load an ad with error : {}", subject, event.error.text);
            // The log gets the text of the error, while analytics gets only its code: code 3 is
            // sent as "3".
            return send(format.loadFailed, std::to_string(event.error.code));
        case Paid:
            log::info("{} paid {} {}.", subject, event.micros, event.currency);
            // The amount stays in millionths of the currency unit: 2500 micros in USD is sent as
            // "2500 USD", which is 0.0025 dollars.
            return send(format.paid, fmt::format("{} {}", event.micros, event.currency));
        case Impression: log::info("{} recorded an impression.", subject); return send(format.impression);
        case Clicked: log::info("{} was clicked.", subject); return send(format.clicked);
        case Opened: log::info("{} full screen content opened.", subject); return send(format.opened);
        case Closed:
            log::info("{} full screen content closed.", format.closedSubject.empty() ? subject : format.closedSubject);
            return send(format.closed);
        case FailedToOpen:
            log::error("{} failed to open full screen content with error : {}", subject, event.error.text);
            return send(format.failedToOpen, std::to_string(event.error.code));
    }
}

}  // namespace chimewood::ad_reports
