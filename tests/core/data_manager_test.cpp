/*
 * Checks the saved progress, the touch gate, the table of packs and the routing behind the "next"
 * action. Each test boots its own player, and the data manager is reached through its static
 * instance, so the tests set its public fields directly and then call the function that reads
 * them. Scene changes need at least one step before the active scene can be read.
 */
#include <climits>

#include "core/core_fixture.h"
#include "desktop/services/preference_file.h"

namespace chimewood::test {
namespace {

// Opens the preference file anew on each call, so a value found here has reached the disk and
// isn't just held in memory.
int saved(const Player& player, const std::string& key) {
    return desktop::PreferenceFile(player.dataDir() / "preferences.json").getInt(key);
}

TEST(DataManager, LoadsAndSavesProgress) {
    // The coins must be stored before the services wake, because they are loaded during boot: 40 -
    // 15 leaves the 25 expected below.
    Player player(coreAlone({}, [] { platform::services().preferences->setInt("currentCoin", 40); }));
    data().addToCurrentCoin(-15);
    data().unlockInstrument(3, 1);
    data().completedDifference(4);
    EXPECT_EQ(saved(player, "currentCoin"), 25);
    for (const char* key : {"instrument3", "instrument3of1", "spotdifference4"})
        EXPECT_EQ(saved(player, key), 1) << key;

    // With 25 coins already held, this sum would overflow an int; the balance stops at INT_MAX
    // instead.
    data().addToCurrentCoin(INT_MAX);
    EXPECT_EQ(data().getCurrentCoin(), INT_MAX);
}

TEST(DataManager, TheFirstCopyOfEachServiceOutlivesLaterOnes) {
    Player player(coreAlone());
    player.wait(3);
    data().whichPage = 7;
    const int objects = drive::objectCount();
    // Loading the boot scene again builds a second set of services. They have to remove themselves
    // and leave the first set's state alone, so both the page and the object count, taken after
    // equal waits, stay the same.
    scenes::load("Boot");
    player.wait(3);
    EXPECT_EQ(data().whichPage, 7);
    EXPECT_EQ(drive::objectCount(), objects);
}

TEST(DataManager, TheTouchGate) {
    Player player(coreAlone());
    place({3, 0}).add<HitArea>(Vec2{1, 1});
    player.tap(Vec2{3, 0});
    EXPECT_TRUE(data().checkBackTouch());
    // Tapping empty space moves the last touch off the hit area, so that the popup flags alone
    // decide the answers in the loop.
    player.tap(Vec2{0, 0});
    for (const auto popup : {&DataManager::isMoreAppOpen, &DataManager::isExitPopOpen, &DataManager::isBallonPopup}) {
        data().*popup = true;
        EXPECT_TRUE(data().checkBackTouch());
        data().*popup = false;
    }

    // The 2 is a delay before the gate closes, not how long it stays closed. Calling enableTouch
    // in the meantime doesn't cancel it: checkBackTouch is still false at 1.9 s and true at 2.1 s.
    data().disableTouch(2);
    data().enableTouch();
    player.wait(1.9f);
    EXPECT_FALSE(data().checkBackTouch());
    player.wait(0.2f);
    EXPECT_TRUE(data().checkBackTouch());
}

TEST(DataManager, FindsThePackOfALevel) {
    Player player(coreAlone());
    EXPECT_EQ(DataManager::assetPackLink.size(), 25u);
    EXPECT_EQ(DataManager::getPackName("FindTheDifference"), "MiniGame_Pack_5");
    // Names are matched with their case, so "swapbell" finds nothing although SwapBell is a level
    // with a pack.
    for (const char* name : {"MusicalInstrument", "swapbell", ""}) EXPECT_FALSE(DataManager::getPackName(name)) << name;
    EXPECT_TRUE(player.logged("Asset Pack Not Found!MusicalInstrument"));
    for (const auto& [level, pack] : DataManager::assetPackLink) {
        EXPECT_TRUE(exists(installedPacksDir() / (pack + ".zip"))) << pack;
    }
}

TEST(Routing, NextGoesRoundTheInstrumentsAndTheSoundPages) {
    Player player(coreAlone());
    // Each row gives the section, the field that holds its position, the value before and after,
    // and the scene. Instruments wrap from 7 to 1, but sound pages wrap from 8 to 0, and a value
    // already past the end, 9, goes to 0 as well.
    const std::tuple<int, int DataManager::*, int, int, const char*> cases[] = {
        {DataManager::kInstruments, &DataManager::whichInstrumentType, 6, 7, "MusicalInstrument"},
        {DataManager::kSubLevels, &DataManager::whichSoundLvls, 7, 8, "SoundLevel"},
        {DataManager::kInstruments, &DataManager::whichInstrumentType, 7, 1, "MusicalInstrument"},
        {DataManager::kSubLevels, &DataManager::whichSoundLvls, 8, 0, "SoundLevel"},
        {DataManager::kSubLevels, &DataManager::whichSoundLvls, 9, 0, "SoundLevel"},
    };
    data().whichSubInstrument = 2;
    for (const auto& [section, pointer, from, to, scene] : cases) {
        data().CurrentMainLevel = section;
        data().*pointer = from;
        LoadingNextScene::RedirectFunc();
        player.step();
        EXPECT_EQ(data().*pointer, to);
        EXPECT_EQ(scenes::activeName(), scene);
    }
    EXPECT_EQ(data().whichSubInstrument, 0);
}

TEST(Routing, NextFollowsTheOrderOfTheMiniGames) {
    Player player(coreAlone());
    data().mingameSeqNo = {4, 12, 14};
    data().CurrentMainLevel = DataManager::kMiniGames;
    for (const auto& [scene, behindOverlay] :
         {std::pair{"SubScreenFindDifference", false}, {"MusicalNotes", true}, {"SwapBell", true}}) {
        LoadingNextScene::RedirectFunc();
        // Five seconds outlast the loading overlay's four, so the scene behind it has become
        // active.
        player.wait(5);
        EXPECT_EQ(scenes::activeName(), scene);
        ASSERT_EQ(static_cast<bool>(LoadingNextScene::instance), behindOverlay);
        // The overlay of a level from a pack stays up until it is told to go. Left in place, it
        // would make the next launch count as a duplicate.
        if (behindOverlay) LoadingNextScene::instance->destoryGOBJ();
    }

    data().CurrentMiniGameLevel = data().GetMinigameIndex(3);
    data().redirToMiniGamesLevels();
    player.step();
    EXPECT_FALSE(LoadingNextScene::instance);
    EXPECT_EQ(data().MinigameLvlNo, 4);
}

}  // namespace
}  // namespace chimewood::test
