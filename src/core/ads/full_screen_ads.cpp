// The ads that cover the game: the interstitial, the rewarded ad and the app-open ad.

#include "core/ads/ad_reports.h"
#include "core/ads/google_ads.h"
#include "core/while_alive.h"
#include "engine/log.h"

namespace chimewood {
namespace {

using ad_reports::kAppOpen;
using ad_reports::kInterstitial;
using ad_reports::kRewarded;
using ad_reports::send;
using platform::AdFormat;

// Counted from the arrival of the ad: one that is loaded at 09:00 can be shown until just before
// 13:00.
constexpr std::chrono::hours kAppOpenLifetime{4};

// An empty slot answers false like an ad that cannot be shown, so callers need no null check of
// their own.
bool canShow(const std::unique_ptr<platform::FullScreenAd>& ad) {
    return ad && ad->canShow();
}

/// Why a load brought no ad, if it did not.
std::optional<platform::AdError> failureOf(const platform::AdLoad<platform::FullScreenAd>& load) {
    // A load with neither an error nor an ad also counts as a failure. That lets callers use
    // `load.ad` without a check once this returns nothing.
    if (load.error || load.ad) return load.error;
    return platform::AdError{.text = "No ad came back"};
}

}  // namespace

// The listener keeps a reference to `reports`, so it must outlive the ad; the constant tables of
// `ad_reports` do. Filling the slot destroys whatever ad it held before.
void GoogleAds::hold(std::unique_ptr<platform::FullScreenAd>& slot, std::unique_ptr<platform::FullScreenAd> ad,
                     const ad_reports::Format& reports, std::function<void()> onGone) {
    log::info("{} loaded with response : {}", reports.subject, ad->responseInfo());
    send(reports.loaded);
    ad->setListener([this, &reports, onGone = std::move(onGone)](const platform::AdEvent& event) {
        using enum platform::AdEvent::Kind;
        ad_reports::report(reports, event);
        if (event.kind == Opened && reports.marksInterRewardAdOpen) isInterRewardAdOpen = true;
        // An ad that fails to open ends here too, because no closing need follow. Without this the
        // next ad would not be requested and the open flag could stay set.
        if (event.kind == Closed || event.kind == FailedToOpen) onGone();
    });
    slot = std::move(ad);
}

// Runs once a second, started by `onFirstCopy`. The first tick fills the timer from 0 to 45, where
// it rests while no wait is on. Once `ShowInterstitialAd` clears `InterAdTimerDone`, each tick
// takes one off: 45, 44 and so on, until the 45th tick reaches 0, ends the wait and refills the
// timer for the next.
void GoogleAds::tick() {
    if (!InterAdTimerDone) --InterAdTimer;
    if (InterAdTimer <= 0) {
        InterAdTimerDone = true;
        InterAdTimer = InterAdTimeTowait;
    }
}

bool GoogleAds::isInterstitialAdReady() const {
    if (!InterAdTimerDone) log::info("Interstitial Ad Waiting For Timer = Remaining Time {}", InterAdTimer);
    return InterAdTimerDone;
}

void GoogleAds::ShowInterstitialAd() {
    // An attempt during the wait is still counted, with the time left as its value, such as "Wait
    // : 30 s". It neither restarts the wait nor loads anything.
    if (!isInterstitialAdReady()) return send(ad_reports::kInterstitialWait, fmt::format("Wait : {} s", InterAdTimer));

    InterAdTimerDone = false;
    if (canShow(interstitialAd)) {
        log::info("Showing interstitial ad.");
        send(kInterstitial.shown);
        // Set before the ad reports that it has opened, so that a change of app state in between
        // cannot put the app-open ad on top.
        isInterRewardAdOpen = true;
        interstitialAd->show({});
    } else {
        send(kInterstitial.refused, "Failed");
        log::error("Interstitial ad is not ready yet.");
        LoadInterstitialAd();
    }
}

// Drops the held ad before asking for another. Unlike `LoadRewardedAd`, it does not check for a
// load under way, which is how two can overlap.
void GoogleAds::LoadInterstitialAd() {
    interstitialAd.reset();
    log::info("Loading the interstitial ad.");
    send(kInterstitial.request);
    platform::services().ads->loadFullScreen(
        AdFormat::Interstitial, _adInterUnitId, {{"kestro-admob-Interstitial"}},
        whileAlive(*this, [this](FullScreenLoad load) { onInterstitialLoaded(std::move(load)); }));
}

void GoogleAds::onInterstitialLoaded(FullScreenLoad load) {
    if (const auto error = failureOf(load)) {
        log::error("interstitial ad failed to load an ad with error : {}", error->text);
        // Nothing tries again from here. The next `ShowInterstitialAd` after the wait that finds
        // no ad asks for one.
        return send(kInterstitial.loadFailed, std::to_string(error->code));
    }
    // Two loads can be under way. The later must not destroy an ad that is on the screen, whose closing is awaited.
    if (interstitialAd && isInterRewardAdOpen) return;
    hold(interstitialAd, std::move(load.ad), kInterstitial, [this] {
        isInterRewardAdOpen = false;
        LoadInterstitialAd();
    });
}

// The action is replaced even when no ad can be shown. It is static, which is why the reward
// callback below can reach it without capturing anything.
void GoogleAds::ShowRewardedAd(Action action) {
    RewardAdAction = std::move(action);
    isInterRewardAdOpen = canShow(rewardedAd);
    if (!isInterRewardAdOpen) {
        send(kRewarded.refused, "Failed");
        return LoadRewardedAd();
    }
    rewardedAd->show([](const platform::AdReward& reward) {
        RewardAdAction();
        send(kRewarded.shown);
        send(ad_reports::kRewardEarned);
        log::info("Rewarded ad rewarded the user. Type: {0}, amount: {1}.", reward.type, reward.amount);
    });
}

void GoogleAds::LoadRewardedAd() {
    // Repeated refusals while a load is under way add no further requests.
    if (isRwardedAdLoading) return;
    rewardedAd.reset();
    log::info("Loading the rewarded ad.");
    send(kRewarded.request);
    isRwardedAdLoading = true;
    platform::services().ads->loadFullScreen(
        AdFormat::Rewarded, _adRewardUnitId, {{"kestro-admob-RewaredAd"}},
        whileAlive(*this, [this](FullScreenLoad load) { onRewardedLoaded(std::move(load)); }));
}

void GoogleAds::onRewardedLoaded(FullScreenLoad load) {
    // Cleared before the result is looked at; otherwise one failed load would block every later
    // one.
    isRwardedAdLoading = false;
    if (const auto error = failureOf(load)) {
        log::error("Rewarded ad failed to load an ad with error : {}", error->text);
        return send(kRewarded.loadFailed, std::to_string(error->code));
    }
    hold(rewardedAd, std::move(load.ad), kRewarded, [this] {
        LoadRewardedAd();
        isInterRewardAdOpen = false;
    });
}

// The moment of expiry itself is already too late, and an open interstitial or rewarded ad rules
// this one out even when it is loaded.
bool GoogleAds::IsAppOpenAdAvailable() const {
    return canShow(appOpenAd) && platform::services().device->now() < _expireTime && !isInterRewardAdOpen;
}

void GoogleAds::ShowAppOpenAd() {
    if (!GameAdsIDs::hasOpenAds) return;
    if (IsAppOpenAdAvailable()) {
        lastStaticAd = StaticAdType::NONE;
        // Takes the static ad off the screen first; the closing of the app-open ad, or its failure
        // to open, brings it back.
        hideStaticAd();
        log::info("Showing app open ad.");
        appOpenAd->show({});
        send(kAppOpen.shown);
    } else if (IsAppOpenFailToLoad) {
        log::error("App open ad is not ready yet.");
        send(kAppOpen.refused, "Failed");
        LoadAppOpenAd();
    } else {
        log::error("App open ad is restricted.");
    }
}

void GoogleAds::LoadAppOpenAd() {
    appOpenAd.reset();
    // Makes the flag speak for the latest load alone.
    IsAppOpenFailToLoad = false;
    log::info("Loading the app open ad.");
    send(kAppOpen.request);
    platform::services().ads->loadFullScreen(
        AdFormat::AppOpen, _adAppOpenAdUnitId, {},
        whileAlive(*this, [this](FullScreenLoad load) { onAppOpenLoaded(std::move(load)); }));
}

void GoogleAds::onAppOpenLoaded(FullScreenLoad load) {
    if (const auto error = failureOf(load)) {
        log::error("app open ad failed to load an ad with error : {}", error->text);
        IsAppOpenFailToLoad = true;
        // Sends the word "Failed", where the other two formats send the error code.
        return send(kAppOpen.loadFailed, "Failed");
    }
    _expireTime = platform::services().device->now() + kAppOpenLifetime;
    hold(appOpenAd, std::move(load.ad), kAppOpen, [this] {
        LoadAppOpenAd();
        // Forgetting the choice makes the static ad, which was hidden for this one, appear again.
        CurrentStaticAd = StaticAdType::NONE;
        showStaticAd();
    });
}

// Going to the background only writes a log line; each return to the foreground is an attempt to
// show the app-open ad.
void GoogleAds::OnAppStateChanged(platform::AppState state) {
    const bool foreground = state == platform::AppState::Foreground;
    log::info("App State changed to : {}", foreground ? "Foreground" : "Background");
    if (foreground) ShowAppOpenAd();
}

}  // namespace chimewood
