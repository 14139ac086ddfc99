/*
 * Tests the advertising of a core that runs alone, with scripted ads, analytics and device in
 * place of the platform's. A test answers load requests itself, calls ads() or sends an event, and
 * then checks which ads are visible and what was requested, logged and reported. Flags in data()
 * choose the static ad, and isInterRewardAdOpen lets an open full-screen ad hold back the app open
 * one. Taking the analytics or clearing the requests marks the point from which a test counts.
 */
#include "core/core_fixture.h"
#include "core/scripted_services.h"

namespace chimewood::test {
namespace {

using namespace std::chrono_literals;
using enum platform::AdFormat;
using Kind = platform::AdEvent::Kind;
using Formats = std::vector<platform::AdFormat>;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The code and the text can be told apart in the results: analytics report the 7, while the log
// quotes "broken".
const platform::AdError kError{7, "broken"};

struct AdsTest : testing::Test {
    // The analytics are made available and emptied before the provider is ready, because its start
    // sets off the first load requests, whose events the tests want to see. One adapter is ready
    // and the other is not, so that both log lines appear.
    AdsTest() {
        analytics.finishCheck({.available = true});
        analytics.take();
        provider.finishInitializing({{"house", true}, {"partner", false}});
    }

    // Answers the loads that start-up requests; by default they succeed. The banner and the
    // rectangle are not among them, as they are requested later, when they are first wanted.
    void loadAll(const ScriptedAds::Failure& failure = {}) {
        for (const auto format : {Interstitial, Rewarded, AppOpen, NativeOverlay}) provider.answer(format, failure);
    }

    /// Gets past the start-up with every ad loaded and the first tick gone by.
    void settle() {
        loadAll();
        player.wait(1.5f);
        // Drops the events and requests of the start-up, so that a test finds only what it causes
        // itself.
        analytics.take();
        provider.requests.clear();
    }

    Formats visible() const {
        Formats formats;
        for (const auto& [format, ad] : provider.ads) {
            if (ad.visible) formats.push_back(format);
        }
        return formats;
    }

    // The scripted services come before the player because it is given their addresses: members
    // are built in this order and destroyed in reverse, so the services outlive it.
    ScriptedAds provider;
    ScriptedAnalytics analytics;
    ScriptedDevice device;
    Player player{coreAlone({}, [this] {
        platform::services().ads = &provider;
        platform::services().analytics = &analytics;
        platform::services().device = &device;
    })};
};

TEST_F(AdsTest, StartUpRequestsFourFormatsAndReportsTheirFailures) {
    EXPECT_THAT(provider.requests, ElementsAre(GameAdsIDs::admobInterstitialID, GameAdsIDs::admobRewardID,
                                               GameAdsIDs::admobAppOpenAdID, GameAdsIDs::admobNativeOverlayAdFirstID));
    loadAll(kError);
    // A long wait brings no second request, as the exact list below shows: a load that failed at
    // start-up is not repeated on its own.
    player.wait(100);
    // The requests are reported first, in the order they were made, then the failures. Three of
    // these carry the error's code, whereas the app open ad says just "Failed".
    EXPECT_THAT(analytics.take(), ElementsAre("Admob_InterAdRequest InterstitialAdRequest=Success",
                                              "Admob_RewardAdRequest RewardAdRequest=Success",
                                              "Admob_AppOpenAdRequest AppOpenAdRequest=Success",
                                              "Admob_NativeOverlayAdRequest_Lang NativeOverlayAdRequest_Lang=Success",
                                              "Admob_InterAdFailedToLoad InterstitialAdFailedToLoad=7",
                                              "Admob_RewardAdFailToLoad RewardAdFailedToLoad=7",
                                              "Admob_AppOpenAdFailToLoad AppOpenAdFailToLoad=Failed",
                                              "Admob_NativeOverlayAdFailToLoad_Lang NativeOverlayAdFailToLoad_Lang=7"));
    for (const char* line : {"interstitial ad failed to load an ad with error : broken",
                             "Rewarded ad failed to load an ad with error : broken",
                             "app open ad failed to load an ad with error : broken",
                             "Native Overlay ad failed to load an ad  with error: broken"}) {
        EXPECT_TRUE(player.logged(line)) << line;
    }
}

TEST_F(AdsTest, RequestsSayOfThePlayerWhatThePublisherSetAndCarryTheirFormatsKeyword) {
    EXPECT_TRUE(player.logged("Adapter: house is initialized."));
    EXPECT_TRUE(player.logged("Adapter: partner not ready."));
    ASSERT_TRUE(provider.configuration);
    EXPECT_EQ(provider.configuration->childDirected, GameAdsIDs::isFamilyTag);
    EXPECT_EQ(provider.configuration->underAgeOfConsent, GameAdsIDs::isAgeOfConsent);
    EXPECT_EQ(provider.configuration->maxContentRating, GameAdsIDs::AdContentRating);
    EXPECT_THAT(provider.configuration->testDeviceIds,
                ElementsAre(platform::settings::kAdTestDevices[0], platform::settings::kAdTestDevices[1]));

    // The start-up covers four formats; the two loads that follow bring in the others, so that the
    // keywords of all six can be compared.
    settle();
    ads().LoadBannerAd();
    ads().LoadRectAd();
    // The app open ad and the native overlay are requested without a keyword, so an empty list is
    // expected for them.
    const std::pair<platform::AdFormat, std::vector<std::string>> keywords[] = {
        {Banner, {"kestro-admob-Banner"}},
        {Rectangle, {"kestro-admob-BannerRect"}},
        {Interstitial, {"kestro-admob-Interstitial"}},
        {Rewarded, {"kestro-admob-RewaredAd"}},
        {AppOpen, {}},
        {NativeOverlay, {}},
    };
    for (const auto& [format, expected] : keywords) {
        EXPECT_EQ(provider.ads[format].keywords, expected) << static_cast<int>(format);
    }
}

TEST(AdsInTestMode, TakeEveryUnitFromTheSamples) {
    ScriptedAds provider;
    // The flag is static and has to be set before start-up, as the first four requests already
    // depend on it. That is why this test builds its own player instead of using the fixture.
    GameAdsIDs::isTestMode = true;
    // A shared pointer runs its deleter even when it holds null, so the flag is reset however the
    // test ends. Declared before the player, it does so after the player is gone.
    const std::shared_ptr<void> restore(nullptr, [](void*) { GameAdsIDs::isTestMode = false; });
    Player player(coreAlone({}, [&] { platform::services().ads = &provider; }));
    provider.finishInitializing({});
    ads().LoadBannerAd();
    ads().LoadRectAd();
    // With 1 in place, the next load asks for the general overlay unit instead of the first one,
    // which start-up has requested.
    ads().loadNativeIdNo = 1;
    ads().LoadNativeOverlayAd();
    EXPECT_THAT(provider.requests,
                ElementsAre(GameAdsIDs::admobInterstitialID_Test, GameAdsIDs::admobRewardID_Test,
                            GameAdsIDs::admobAppOpenAdID_Test, GameAdsIDs::admobNativeOverlayAdFirstID_Test,
                            GameAdsIDs::admobBannerID_Test, GameAdsIDs::admobRectID_Test,
                            GameAdsIDs::admobNativeOverlayAdID_Test));
}

TEST_F(AdsTest, TheFlagsChooseExactlyOneStaticAd) {
    settle();
    using D = DataManager;
    // The steps run in sequence on one player, so they also test the changes between ads. Two of
    // them set rival flags: isMoreAppOpen wins over isExitPopOpen and leaves nothing visible, and
    // isExitPopOpen wins over isNativeAdShown and gives the rectangle.
    const std::pair<std::vector<bool D::*>, Formats> steps[] = {
        {{}, {}},  // The choice starts as the banner, so asking for that changes nothing.
        {{&D::isNativeAdShown}, {NativeOverlay}},
        {{}, {Banner}},
        {{&D::isRectAdShown}, {Rectangle}},
        {{&D::isMoreAppOpen, &D::isExitPopOpen}, {}},
        {{&D::isNativeAdShown}, {NativeOverlay}},
        {{&D::isNativeAdShown, &D::isExitPopOpen}, {Rectangle}},
        {{}, {Banner}},
        {{&D::isAppreciationPopOpen}, {Rectangle}},
    };
    for (int step = 0; const auto& [flags, expected] : steps) {
        // Starts the step from a clean slate, so that only the flags it names are set.
        data().resetAllRectNativeVariable();
        data().isMoreAppOpen = false;
        for (const auto flag : flags) data().*flag = true;
        ads().showStaticAd();
        EXPECT_EQ(visible(), expected) << "step " << step++;
    }
    // Nine steps lead to one banner request and one rectangle request: a view that was hidden is
    // kept and shown again without a new load.
    EXPECT_THAT(provider.requests, ElementsAre(GameAdsIDs::admobBannerID, GameAdsIDs::admobRectID));

    // The flags are still those of the last step, so the next call finds its choice unchanged and
    // does not bring the rectangle back.
    ads()._RectView->hide();
    ads().showStaticAd();
    EXPECT_THAT(visible(), IsEmpty()) << "a direct hide lasts until the choice changes";
}

TEST_F(AdsTest, TheChoiceLogsWhatItHidesAndWhatItShows) {
    settle();
    using D = DataManager;
    // The expected lines are in order: what was visible is hidden, a view that does not exist yet
    // is created and loaded, and the new choice is shown. The rectangle's creation is logged in
    // the same words as the banner's. The last step repeats the flag before it, and an unchanged
    // choice logs nothing.
    const std::pair<bool D::*, std::vector<std::string>> steps[] = {
        {&D::isNativeAdShown, {"hide static banner ad", "Showing Native Overlay ad.", "show static Native banner ad"}},
        {nullptr,
         {"Hiding Native Overlay ad.", "hide static Native banner ad", "Creating banner view", "Loading banner ad.",
          "show static banner ad"}},
        {&D::isMoreAppOpen, {"hide static banner ad"}},
        {&D::isExitPopOpen,
         {"Hiding Native Overlay ad.", "hide All static ads", "Creating banner view", "Loading banner ad.",
          "show static Rect banner ad"}},
        {&D::isExitPopOpen, {}},
    };
    for (int step = 0; const auto& [flag, expected] : steps) {
        data().resetAllRectNativeVariable();
        data().isMoreAppOpen = false;
        // A null member pointer marks the step that sets no flag and so returns to the banner.
        if (flag) data().*flag = true;
        // Empties the log first, so that it holds the lines of this one call.
        player.takeEvents();
        ads().showStaticAd();
        std::vector<std::string> lines = player.events().log;
        // Analytics events appear in the same log under this prefix; they are taken out to leave
        // the lines about the choice.
        std::erase_if(lines, [](const std::string& line) { return line.starts_with("LogEvent"); });
        EXPECT_EQ(lines, expected) << "step " << step++;
    }
}

TEST_F(AdsTest, AMissingNativeOverlayFallsBackOnTheRectangle) {
    data().isNativeAdShown = true;
    // The overlay's load has not been answered yet, so there is none to show. The rectangle takes
    // its place, and the flags are changed to match.
    ads().showStaticAd();
    // The overlay arrives now, but the choice has been made and the rectangle stays.
    loadAll();
    EXPECT_THAT(visible(), ElementsAre(Rectangle));
    EXPECT_TRUE(data().isRectAdShown);
    EXPECT_FALSE(data().isNativeAdShown);
}

TEST_F(AdsTest, StaticAdsAreSizedFromTheScreenAndReportTheirEvents) {
    player.app().runtime().resize({4000, 2400});
    device.dpi = 420;
    settle();
    ads().LoadBannerAd();
    ads().LoadRectAd();
    EXPECT_EQ(provider.ads[Banner].size, (platform::AdSize{411, 100}));
    // On this screen the overlay gets the whole height of 2400 and two fifths of the width: 4000 *
    // 0.4 = 1600.
    EXPECT_EQ(provider.ads[NativeOverlay].size, (platform::AdSize{1600, 2400}));

    provider.send(Banner, {.kind = Kind::Paid, .micros = 1500, .currency = "USD"});
    provider.send(Rectangle, {Kind::FailedToLoad, kError});
    provider.send(NativeOverlay, {Kind::Impression});
    // This number also decides the names under which overlay events are reported: the impression
    // sent before it ends in _Lang, the click after it does not.
    ads().loadNativeIdNo = 1;
    provider.send(NativeOverlay, {Kind::Clicked});
    // The list is exact, so it also shows that loading the rectangle reports no request of its
    // own. The paid amount is passed on in micros, as it came: 1500 stays 1500.
    EXPECT_THAT(analytics.take(),
                ElementsAre("Admob_BannerRequest BannerRequest=Success", "Admob_BannerAdPaid BannerAdPaid=1500 USD",
                            "Admob_RectBannerFailedToLoad RectFailedToLoad=7",
                            "Admob_NativeOverlayImpression_Lang NativeOverlayImpressionAdRecorded_Lang=Success",
                            "Admob_NativeOverlayAdClicked NativeOverlayAdClicked=Success"));
    ads().LoadNativeOverlayAd();
    EXPECT_EQ(provider.requests.back(), GameAdsIDs::admobNativeOverlayAdID);
}

TEST_F(AdsTest, EveryFormatLogsItsEventsInItsOwnWords) {
    settle();
    ads().LoadBannerAd();
    // These lines stem from the loads that settle answered.
    EXPECT_TRUE(player.logged("Interstitial ad loaded with response : scripted"));
    EXPECT_TRUE(player.logged("Rewarded ad loaded with response : scripted"));
    EXPECT_TRUE(player.logged("App open ad loaded with response : scripted"));

    const struct {
        platform::AdFormat format;
        Kind kind;
        const char* line;
    } cases[]{
        {Banner, Kind::Loaded, "Banner view loaded an ad with response : scripted"},
        {Banner, Kind::FailedToLoad, "Banner view failed to load an ad with error : broken"},
        {Banner, Kind::Paid, "Banner view paid 1500 USD."},
        {Banner, Kind::Closed, "Banner view full screen content closed."},
        {NativeOverlay, Kind::Impression, "NativeOverlay ad recorded an impression."},
        {Interstitial, Kind::Clicked, "Interstitial ad was clicked."},
        {Rewarded, Kind::Opened, "Rewarded ad full screen content opened."},
        {Rewarded, Kind::Closed, "Rewarded Ad full screen content closed."},
        {AppOpen, Kind::FailedToOpen, "App open ad failed to open full screen content with error : broken"},
    };
    for (const auto& [format, kind, line] : cases) {
        // The error, amount and currency are filled in whatever the kind, and a kind's line quotes
        // the ones that it needs.
        provider.send(format, {.kind = kind, .error = kError, .micros = 1500, .currency = "USD"});
        EXPECT_THAT(player.events().log, Contains(line));
    }
}

TEST_F(AdsTest, ALateSecondLoadLeavesTheInterstitialOnTheScreen) {
    settle();
    ads().LoadInterstitialAd();
    // The callback is copied because the next load puts its own in the same place; the copy lets
    // the test answer the two loads separately.
    const auto answerFirst = provider.pending[Interstitial];
    ads().LoadInterstitialAd();
    answerFirst({});
    ads().ShowInterstitialAd();
    // The address is kept to identify the ad. The second load is answered while this one is on the
    // screen, and replacing it then would destroy an ad that the player is looking at.
    const platform::FullScreenAd* onScreen = ads().interstitialAd.get();
    provider.answer(Interstitial);
    EXPECT_EQ(ads().interstitialAd.get(), onScreen);
}

TEST_F(AdsTest, InterstitialsComeAtMostOnceInFortyFiveSeconds) {
    settle();
    ads().ShowInterstitialAd();
    EXPECT_THAT(visible(), ElementsAre(Interstitial));
    provider.send(Interstitial, {Kind::Closed});
    // Closing the ad has set off the next load. Answering it makes sure that only the timer can
    // hold back the next show.
    provider.answer(Interstitial);

    // At 44 of the 45 seconds the show is refused with 1 second left, which both the analytics and
    // the log have to state.
    player.wait(44);
    ads().ShowInterstitialAd();
    EXPECT_THAT(visible(), IsEmpty());
    EXPECT_THAT(analytics.take(), ElementsAre("Admob_InterAdShow InterstitialAdShow=Success",
                                              "Admob_InterAdClosed InterstitialAdClosed=Success",
                                              "Admob_InterAdRequest InterstitialAdRequest=Success",
                                              "Admob_InterAdLoaded InterstitialAdLoaded=Success",
                                              "Admob_InterAdWaitTimer InterstitialAdWaitTimer=Wait : 1 s"));
    EXPECT_TRUE(player.logged("Interstitial Ad Waiting For Timer = Remaining Time 1"));

    // This second completes the 45, and the ad loaded in the meantime is shown.
    player.wait(1);
    ads().ShowInterstitialAd();
    EXPECT_THAT(visible(), ElementsAre(Interstitial));
}

TEST_F(AdsTest, AnInterstitialThatFailsIsRequestedAgainAndStillStartsTheWait) {
    settle();
    ads().ShowInterstitialAd();
    provider.send(Interstitial, {Kind::FailedToOpen, kError});
    // The flag must fall after a failure as well as after a close, or the app open ad would be
    // held back with nothing on the screen.
    EXPECT_FALSE(ads().isInterRewardAdOpen);
    EXPECT_THAT(analytics.take(), Contains("Admob_InterAdFailedToShow InterstitialAdFailedToShow=7"));
    // The failure to open has already requested another ad. That load fails too, so nothing is
    // left to show when the wait is over.
    provider.answer(Interstitial, kError);

    player.wait(45);
    analytics.take();
    // Asking for an ad when none is loaded reports the failure and starts a new load, which gives
    // the failed request its second chance.
    ads().ShowInterstitialAd();
    EXPECT_THAT(analytics.take(), ElementsAre("Admob_InterAdFailToShow InterstitialAdShow=Failed",
                                              "Admob_InterAdRequest InterstitialAdRequest=Success"));
    EXPECT_TRUE(player.logged("Interstitial ad is not ready yet."));
    player.wait(43);
    EXPECT_FALSE(ads().isInterstitialAdReady());
}

TEST_F(AdsTest, AnEarnedRewardRunsTheActionWhileItsObjectLives) {
    settle();
    std::string ran;
    Object& asker = place();
    ads().ShowRewardedAd(Action(asker, [&] { ran += 'A'; }));
    // Showing the ad is not enough: the action waits until the provider grants the reward.
    EXPECT_EQ(ran, "");
    provider.ads[Rewarded].reward({"coins", 1});
    EXPECT_EQ(ran, "A");
    EXPECT_THAT(analytics.take(),
                ElementsAre("Admob_RewardAdShow RewardAdShow=Success", "Admob_RewardAdEarned RewardAdEarned=Success"));
    EXPECT_TRUE(player.logged("Rewarded ad rewarded the user. Type: coins, amount: 1."));
    // A rewarded ad does not start the wait between interstitials.
    EXPECT_TRUE(ads().isInterstitialAdReady());

    provider.send(Rewarded, {Kind::Closed});
    analytics.take();
    // The closed ad is used up and its replacement is still loading, so this call fails and B is
    // never run.
    ads().ShowRewardedAd(Action(asker, [&] { ran += 'B'; }));
    EXPECT_THAT(analytics.take(), ElementsAre("Admob_RewardAdFailToShow RewardAdShow=Failed")) << "and no second load";

    provider.answer(Rewarded);
    ads().ShowRewardedAd(Action(asker, [&] { ran += 'C'; }));
    // The action belongs to the asker. With that object destroyed between the show and the reward,
    // C must not run, though the provider grants the reward all the same.
    destroy(asker);
    provider.ads[Rewarded].reward({"coins", 1});
    EXPECT_EQ(ran, "A");
}

TEST_F(AdsTest, ReturningToTheForegroundShowsTheAppOpenAdInPlaceOfTheStaticOne) {
    settle();
    data().isRectAdShown = true;
    ads().showStaticAd();
    device.changeState(platform::AppState::Foreground);
    EXPECT_THAT(visible(), ElementsAre(AppOpen));
    EXPECT_TRUE(player.logged("App State changed to : Foreground"));
    EXPECT_TRUE(player.logged("Showing app open ad."));
    // Closing the app open ad brings back the static ad that it had hidden, and requests the next
    // app open ad, which is answered below.
    provider.send(AppOpen, {Kind::Closed});
    EXPECT_THAT(visible(), ElementsAre(Rectangle));

    provider.answer(AppOpen, kError);
    // With the load failed there is nothing to show on this return. The attempt is reported and
    // starts another load, whose success makes an ad available again.
    device.changeState(platform::AppState::Foreground);
    EXPECT_THAT(analytics.take(), Contains("Admob_AppOpenAdFailToShow AppOpenAdShow=Failed"));
    EXPECT_TRUE(player.logged("App open ad is not ready yet."));
    provider.answer(AppOpen);
    EXPECT_TRUE(ads().IsAppOpenAdAvailable());
}

TEST_F(AdsTest, OnlyAnInterstitialOrARewardedAdThatOpensHoldsBackTheAppOpenAd) {
    settle();
    for (const auto format : {Interstitial, Rewarded, AppOpen}) {
        // Cleared by hand, as the flag left by one format would hide whether the next one sets it.
        ads().isInterRewardAdOpen = false;
        provider.send(format, {Kind::Opened});
        EXPECT_EQ(ads().isInterRewardAdOpen, format != AppOpen) << static_cast<int>(format);
    }
}

TEST_F(AdsTest, NoAppOpenAdOverAnInterstitialOrAfterFourHours) {
    settle();
    ads().ShowInterstitialAd();
    // An interstitial on the screen keeps the app open ad away, so that two full-screen ads never
    // overlap here.
    device.changeState(platform::AppState::Foreground);
    EXPECT_THAT(visible(), ElementsAre(Interstitial));
    provider.send(Interstitial, {Kind::Closed});

    // The ad's age is taken from the device's clock, so the test moves that instead of waiting. At
    // 3 hours 59 minutes the ad can still be used; two more minutes make it 4 hours 1 minute, past
    // the limit.
    device.clock += 3h + 59min;
    EXPECT_TRUE(ads().IsAppOpenAdAvailable());
    device.clock += 2min;
    provider.requests.clear();
    device.changeState(platform::AppState::Foreground);
    EXPECT_THAT(visible(), IsEmpty());
    // The expired ad is neither shown nor replaced by a new request on this return.
    EXPECT_THAT(provider.requests, IsEmpty());
    EXPECT_TRUE(player.logged("App open ad is restricted."));
}

}  // namespace
}  // namespace chimewood::test
