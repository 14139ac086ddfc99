/*
 * Follows the app from its launch to the main screen, then checks what start-up sets up for the
 * rest of the run: the lasting services, the shuffled games, the wardrobe locks and the analytics.
 * Each test makes its own player, and most jump straight to a scene with `open` instead of walking
 * there. Timings are checked by waiting to just before and just after a change. The sound and log
 * checks read the events recorded since they were last taken.
 */
#include "shell/screens/start_up.h"

#include <numeric>
#include <span>

#include "core/core.h"
#include "drive/tour.h"
#include "more_apps/more_apps.h"
#include "shell/popup_provider.h"
#include "shell/screens/main_screen.h"
#include "support/player.h"

namespace chimewood::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Counts exact names, whereas `Player::heard` accepts any clip that starts with the text.
auto timesHeard(const Player& player, const std::string& clipName) {
    return std::ranges::count(player.events().sounds, clipName);
}

TEST(StartUp, LeadsFromTheLaunchToTheHub) {
    // House ads stay up and pause the game, which is how this test notices them. The player's
    // default closes them at once.
    Player player({.app = {.ads = desktop::AdMode::House}});
    // The boot screen must still be up after 7.8 seconds and gone by 8.2.
    player.wait(7.8f);
    EXPECT_EQ(scenes::activeName(), "Boot");
    EXPECT_TRUE(player.heard("music/boot"));
    EXPECT_EQ(platform::services().preferences->getInt("FirstTime"), 1);
    player.wait(0.4f);
    EXPECT_EQ(scenes::activeName(), "SplashScreen");
    player.wait(20);
    player.tap("Start");

    ASSERT_TRUE(player.waitUntil(time::isPaused, 1)) << "the run's app-open ad";
    player.arriveAt("LanguageSelection");
    player.wait(1);
    // Done stays out of reach until a language has been picked.
    EXPECT_FALSE(player.canTap("Done"));
    player.tap("English");
    player.tap("Deutsch");
    const auto& languages = player.waitFor<LangSelScript>();
    for (const Object& button : languages.listLangThumb) {
        // Compares two truths, so the selected sprite has to be on Deutsch and on no other button.
        // This also shows that the second choice undid the first.
        EXPECT_EQ(button.getBelow<SpriteRenderer>()->sprite == languages.sprtSubThumbSel, button.name == "Deutsch");
    }
    EXPECT_THAT(player.events().analytics, Contains(ElementsAre("LangScreen", "Language", "English")));
    EXPECT_THAT(player.events().analytics, Contains(ElementsAre("LangScreen", "Language", "Deutsch")));
    player.tap("Done");

    EXPECT_FALSE(player.waitUntil(time::isPaused, 1)) << "a second app-open ad";
    EXPECT_EQ(scenes::activeName(), "MainScreen");
    EXPECT_TRUE(player.heard("music/main"));
    player.tap("PLAY");
    // The button goes dead on the first tap, while the scene stays for at least another 0.4
    // seconds, so a second tap cannot start another change.
    EXPECT_FALSE(player.canTap("PLAY"));
    player.wait(0.4f);
    EXPECT_EQ(scenes::activeName(), "MainScreen");
    player.wait(0.3f);
    EXPECT_TRUE(player.canTap("Mini-games"));
    EXPECT_EQ(GoogleAds::instance->CurrentStaticAd, GoogleAds::StaticAdType::NATIVE_AD);
}

/// The object of the one component of that type, asleep or awake.
template <class Service>
Ref<Object> onlyCopyOf() {
    const List<Ref<Service>> found = scenes::all().getAll<Service>();
    EXPECT_EQ(found.count(), 1) << typeid(Service).name();
    // A failed expectation does not leave the function, so an empty list has to be caught before
    // `front`.
    return found.empty() ? nullptr : Ref<Object>(found.front()->object());
}

TEST(StartUp, TheBootScreenBringsTheServicesThatLastTheRun) {
    Player player;
    ASSERT_EQ(scenes::activeName(), "Boot");
    const Ref<Object> services[]{
        onlyCopyOf<DataManager>(),      onlyCopyOf<SoundHelperCS>(),        onlyCopyOf<HintHelperCS>(),
        onlyCopyOf<ParticleHelperCS>(), onlyCopyOf<TouchHelperCS>(),        onlyCopyOf<GoogleAds>(),
        onlyCopyOf<FirebaseInit>(),     onlyCopyOf<NotificationsManager>(), onlyCopyOf<KestroMoreApp>(),
        onlyCopyOf<FirebaseJsonLoad>(), onlyCopyOf<LoadingTimerCS>(),       onlyCopyOf<CommonPrefabHandler>(),
    };
    // The sequence has to hold every number from 0 to one below the count exactly once, in
    // whatever order.
    std::vector<int> games(kMiniGameCount);
    std::iota(games.begin(), games.end(), 0);
    EXPECT_THAT(DataManager::instance->mingameSeqNo, testing::UnorderedElementsAreArray(games));

    player.open("LevelScreen");
    // A reference turns false when its object is destroyed, so this shows that the services
    // survived the change of scene.
    for (const Ref<Object>& service : services) EXPECT_TRUE(service);
}

TEST(StartUp, EveryLaterScreenReportsItselfToAnalytics) {
    Player player;
    for (const drive::Stop& stop : drive::tour()) {
        player.open(stop.scene, stop.arguments);
        EXPECT_TRUE(player.logged("LogEvent scene name is " + stop.scene)) << stop.name();
        // Without this, a line logged at an earlier stop could satisfy the check for a later one.
        player.takeEvents();
    }
}

// True means free. Of the 25 dresses for girls, for example, 10 must be locked and 15 free, and
// entries past the 25th must not be marked free.
TEST(StartUp, LocksAFreshShareOfEveryWardrobe) {
    const Player player;
    const struct {
        std::span<const bool> girl, boy;
        int girlsItems, boysItems, locked;
    } tables[]{
        {Constants::G_BGLocks, Constants::B_BGLocks, 10, 10, 5},
        {Constants::G_DressLocks, Constants::B_DressLocks, 25, 20, 10},
        {Constants::G_HairLocks, Constants::B_HairLocks, 15, 15, 7},
        {Constants::G_CapLocks, Constants::B_CapLocks, 15, 15, 7},
        {Constants::G_ShoesLocks, Constants::B_ShoesLocks, 15, 15, 7},
        {Constants::G_InstrumentLocks, Constants::B_InstrumentLocks, 16, 16, 8},
        {Constants::G_SunglassLocks, Constants::B_SunglassLocks, 15, 15, 7},
    };
    // The first round checks the locks left by the launch, the second those drawn by the call at
    // the end of the first.
    for (int launch = 0; launch < 2; ++launch) {
        for (const auto& table : tables) {
            for (const auto& [free, items] : {std::pair(table.girl, table.girlsItems), {table.boy, table.boysItems}}) {
                EXPECT_EQ(std::ranges::count(free.first(items), false), table.locked);
                EXPECT_EQ(std::ranges::count(free.subspan(items), true), 0);
            }
        }
        // Ten locks among 25 dresses can fall in 3,268,760 ways, so an equal table points to a
        // draw that did not happen.
        const auto before = Constants::G_DressLocks;
        StartScreenCS::checkAllLocks();
        EXPECT_NE(Constants::G_DressLocks, before);
    }
}

// The title must hold off for the first 1.5 seconds, and by 13 seconds it has been said once while
// the two jingles have come round 3 and 4 times.
TEST(MainScreen, RepeatsItsJinglesAndSaysTheTitleOnce) {
    Player player;
    player.open("MainScreen");
    player.wait(1.5f);
    EXPECT_EQ(timesHeard(player, "screens/title"), 0);
    player.wait(11.5f);
    EXPECT_EQ(timesHeard(player, "screens/title"), 1);
    EXPECT_EQ(timesHeard(player, "screens/strings"), 3);
    EXPECT_EQ(timesHeard(player, "screens/triumph"), 4);
}

TEST(MainScreen, SlidesInAnyOneOfItsCharacters) {
    Player player;
    std::set<std::string> seen;
    // One visit shows a single character, so it takes many to meet all five.
    for (int visit = 0; visit < 30; ++visit) {
        player.open("MainScreen");
        const auto& slide = player.waitFor<MSCharAnimCS>();
        EXPECT_FALSE(camera::view().contains(slide.object().position()));
        player.wait(2);
        EXPECT_TRUE(kCanvas.contains(slide.object().position()));
        auto shown = slide.object().children();
        // The characters are all children of the sliding object, and the inactive ones are dropped
        // to leave the one on show.
        std::erase_if(shown, [](const Object& character) { return !character.isActive(); });
        ASSERT_EQ(shown.count(), 1);
        seen.insert(shown[0]->name);
    }
    EXPECT_EQ(seen.size(), 5U);
}

TEST(MainScreen, MoreOpensThePanelWhichKeepsTapsFromPlay) {
    Player player;
    player.open("MainScreen");
    player.wait(3);
    // Taken before the panel opens, because a tap by name waits for a reachable target and would
    // throw once the button is covered. A tap at its position goes through regardless.
    const Ref<Collider> play = scenes::all().find("PLAY")->get<Collider>();
    player.tap("MORE");
    ASSERT_TRUE(player.waitUntil([] { return DataManager::instance->isMoreAppOpen; }));
    player.tap(play->bounds().centre());
    // Longer than PLAY needs to change the scene, so a tap that slipped through would be seen.
    player.wait(1);
    EXPECT_EQ(scenes::activeName(), "MainScreen");
}

}  // namespace
}  // namespace chimewood::test
