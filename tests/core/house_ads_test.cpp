#include "core/core_fixture.h"

namespace chimewood::test {
namespace {

using enum platform::AdFormat;
using desktop::AdMode;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// Matches an ad by its format and box, letting the corner and the size each be off by less than
// one unit. The corner and size are captured by value because the matcher outlives this call.
auto isAd(platform::AdFormat format, Vec2 corner, Vec2 size) {
    const auto fits = [=](const Rect& box) { return distance(box.min, corner) < 1 && distance(box.size(), size) < 1; };
    return FieldsAre(format, testing::Truly(fits));
}

// showStaticAd reads the two flags to choose the format; with both false it falls back to the
// banner.
void chooseStaticAd(Player& player, bool rectangle, bool native) {
    data().isRectAdShown = rectangle;
    data().isNativeAdShown = native;
    ads().showStaticAd();
    player.wait(0.1f);
}

TEST(HouseAds, StaticCardsHaveTheirTrueSizeAndPlaceAndTakeTheirOwnPresses) {
    Player player(coreAlone(AdMode::House));
    player.wait(0.1f);
    chooseStaticAd(player, false, true);
    EXPECT_THAT(drive::shownAds(), ElementsAre(isAd(NativeOverlay, {0, 0}, {546, 768})));
    chooseStaticAd(player, true, false);
    EXPECT_THAT(drive::shownAds(), ElementsAre(isAd(Rectangle, {0, 0}, {300, 250})));
    chooseStaticAd(player, false, false);
    // The banner spans the width and ends at the screen's edge, as 684 + 84 = 768.
    EXPECT_THAT(drive::shownAds(), ElementsAre(isAd(Banner, {0, 684}, {1366, 84})));

    // This point lies on the banner (730 is between 684 and 768), so the game must not see the
    // pointer as held.
    player.down({600, 730});
    EXPECT_FALSE(pointer::isHeld());
    player.up();
    player.step();
    EXPECT_TRUE(player.logged("Admob_BannerAdClicked"));

    // Only the banner's width follows the screen; its height stays 84.
    player.app().runtime().resize({1024, 768});
    player.step();
    EXPECT_THAT(drive::shownAds(), ElementsAre(isAd(Banner, {0, 684}, {1024, 84})));
}

TEST(HouseAds, AFullScreenCardPausesTheGameUntilItIsClosed) {
    Player player(coreAlone(AdMode::House));
    player.wait(2);
    ads().ShowInterstitialAd();
    // The player's waits go on while the game is paused, so a minute passes here and the game
    // clock still stands near 2 s.
    player.wait(60);
    EXPECT_THAT(drive::shownAds(), ElementsAre(isAd(Interstitial, {0, 0}, {1366, 768})));
    EXPECT_LT(time::now(), 2.2);

    player.tap("Close");
    player.wait(0.1f);
    EXPECT_THAT(drive::shownAds(), IsEmpty());
    EXPECT_FALSE(time::isPaused());
    EXPECT_TRUE(player.logged("Admob_InterAdClosed"));

    // Coming back to the foreground is what brings up the app-open card.
    player.app().setForeground(false);
    player.app().setForeground(true);
    player.wait(0.1f);
    EXPECT_THAT(drive::shownAds(), ElementsAre(isAd(AppOpen, {0, 0}, {1366, 768})));
}

TEST(HouseAds, ARewardedCardEarnsAfterFiveSeconds) {
    Player player(coreAlone(AdMode::House));
    int rewards = 0;
    // The second number is the running total, not the reward of that round: 0, then 1, then 2.
    // Watching for 12 s earns once, not twice.
    for (const auto& [watched, total] : {std::pair{4.5f, 0}, {5.2f, 1}, {12.0f, 2}}) {
        player.wait(1);
        ads().ShowRewardedAd(Action::unowned([&] { ++rewards; }));
        player.wait(watched);
        player.tap("Close");
        // Waits past the five-second mark after closing, so a card closed at 4.5 s would be caught
        // if it went on counting.
        player.wait(6);
        EXPECT_EQ(rewards, total) << "after " << watched << " s";
    }
}

TEST(HouseAds, InstantAdsEarnAndCloseByThemselves) {
    Player player(coreAlone(AdMode::Instant));
    player.wait(0.1f);
    int rewards = 0;
    ads().ShowRewardedAd(Action::unowned([&] { ++rewards; }));
    player.wait(0.1f);
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(ads().isInterRewardAdOpen);
    EXPECT_THAT(drive::shownAds(), IsEmpty());
}

TEST(HouseAds, WithNoAdsEveryLoadFails) {
    Player player(coreAlone(AdMode::None));
    player.wait(0.1f);
    chooseStaticAd(player, false, true);
    ads().ShowInterstitialAd();
    player.wait(0.1f);
    EXPECT_THAT(drive::shownAds(), IsEmpty());
    EXPECT_TRUE(player.logged("Admob_RectBannerFailedToLoad"));
    EXPECT_TRUE(player.logged("Admob_InterAdFailToShow"));
}

}  // namespace
}  // namespace chimewood::test
