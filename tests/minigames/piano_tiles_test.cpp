/*
 * Plays the falling-tile game as a child would, finding the lowest unplayed row, waiting until its
 * tile is in reach and tapping it. The helpers build on each other: hit and tapAnEmptyCell both go
 * through nextRow and tapWhenInView, and they need start to have run so that tiles accept touches.
 * The tests cover scoring, the second chance and the saved best, pauses behind popups and
 * overlays, the fading background, and the time a tile stays reachable in different window shapes.
 */
#include "minigames/piano_tiles/piano_tiles.h"

#include "desktop/services/preference_file.h"
#include "support/menus.h"

namespace chimewood {
namespace {

constexpr int kPianoTiles = 13;

// Start does not open play at once: touches are still off after 3.8 seconds and must be on by 4.2.
void start(test::Player& player, const PianoTileManager& game) {
    player.tap("Start");
    player.wait(3.8f);
    EXPECT_FALSE(game.isTileTouchEnbled);
    ASSERT_TRUE(player.waitUntil([&] { return game.isTileTouchEnbled; }, 0.4f));
}

/// The lowest row that is still to be played.
pianoTileRow& nextRow(const PianoTileManager& game) {
    // The rows are taken in list order, which runs from the bottom up, so the first match is the
    // lowest. Rows scaled to zero width and rows whose tile is already hidden are passed over.
    for (const Object& object : game.tileList) {
        pianoTileRow& row = object.get<pianoTileRow>();
        if (object.scale.x > 0 && !row.visibleTile->isTileHidden) return row;
    }
    throw std::runtime_error("no row to play");
}

void tapWhenInView(test::Player& player, const NormalPianoTile& tile) {
    // The tile has to come below y = 1 before the tap, which lands one unit above its centre.
    ASSERT_TRUE(player.waitUntil([&] { return tile.object().position().y < 1; }));
    player.tap(tile.object().position() + Vec2{0, 1});
}

void hit(test::Player& player, const PianoTileManager& game, int count) {
    // The row is looked up again on each pass, because a played tile becomes hidden and the next
    // row takes its place.
    for (int i = 0; i < count; ++i) tapWhenInView(player, nextRow(game).visibleTile);
}

void tapAnEmptyCell(test::Player& player, const PianoTileManager& game) {
    const pianoTileRow& row = nextRow(game);
    // Takes the first cell unless that one holds the visible tile, in which case the second cell
    // is an empty one.
    tapWhenInView(player, row.tiles[row.tiles[0] == row.visibleTile ? 1 : 0]);
}

int savedBest(const test::Player& player) {
    // Opens the preferences from disk instead of asking the running game, so the result shows what
    // has really been written.
    return desktop::PreferenceFile(player.dataDir() / "preferences.json").getInt("PianoTileHighScore");
}

TEST(PianoTiles, AVideoBuysOneSecondChanceAndTheBestScoreIsKept) {
    test::Player player;
    test::enterMiniGame(player, kPianoTiles);
    Ref<PianoTileManager> game = player.waitFor<PianoTileManager>();
    const float firstSpeed = game->speed.y;
    start(player, game);
    hit(player, game, 15);
    EXPECT_EQ(game->scoreText->text, "15");
    EXPECT_TRUE(player.heard("aurora/key"));
    ASSERT_EQ(game->tileList.count(), 12);
    // Neighbouring rows never use the same column, and a gap of about 0.2 units separates one tile
    // from the next.
    for (int i = 1; i < 12; ++i) {
        const auto tileOf = [&](int row) { return game->tileList[row]->get<pianoTileRow>()->visibleTile; };
        EXPECT_NE(tileOf(i)->object().position().x, tileOf(i - 1)->object().position().x);
        EXPECT_NEAR(tileOf(i)->sR->bounds().min.y - tileOf(i - 1)->sR->bounds().max.y, 0.2f, 0.05f);
    }

    // The first fail: a tile runs off the screen.
    ASSERT_TRUE(player.waitUntil([&] { return !game->isTileTouchEnbled; }));
    // Each of the 15 hits added one increaseSpeed, and the fail then cut the total to four fifths.
    EXPECT_NEAR(game->speed.y, (firstSpeed + 15 * game->increaseSpeed.y) * 0.8f, 1e-4f);
    hit(player, game, 1);
    EXPECT_EQ(game->score, 15) << "a tap counted after the fail";
    player.tap("Watch video");
    // The best score is already on disk at this point, before the second chance has been played.
    EXPECT_EQ(savedBest(player), 15);
    start(player, game);
    hit(player, game, 8);

    // The score carries on through the second chance, 15 + 8 = 23, and this second fail offers no
    // further video.
    tapAnEmptyCell(player, game);
    player.wait(3);
    EXPECT_FALSE(player.canTap("Watch video"));
    EXPECT_EQ(game->ScoreText->text, "23");

    player.tap("Restart");
    player.wait(1);
    // The reference is fetched again so that the steps below act on the round that follows the
    // restart.
    game = player.waitFor<PianoTileManager>();
    start(player, game);
    hit(player, game, 2);
    tapAnEmptyCell(player, game);
    player.tap("No");
    // A score of 2 lies below the best, so both the label and the file must keep 23.
    EXPECT_EQ(game->ScoreText->text, "2");
    EXPECT_EQ(game->HighScoreText->text, "23");
    EXPECT_EQ(savedBest(player), 23);
    player.tap("Levels");
    player.arriveAt("LevelScreen");
}

TEST(PianoTiles, NoTileIsMissedOrTappedBehindAPopupOrTheLoadingOverlay) {
    test::Player player;
    test::enterMiniGame(player, kPianoTiles);
    const Ref<PianoTileManager> game = player.waitFor<PianoTileManager>();
    start(player, game);
    for (const auto& [opener, closer] : {std::pair{"Back", "No"}, {"More", "Close"}}) {
        player.tap(opener);
        // Ten seconds would be ample for an unplayed tile to run off the screen if the rows kept
        // falling behind the popup.
        player.wait(10);
        player.tap(nextRow(game).visibleTile->object().position() + Vec2{0, 0.1f});
        EXPECT_TRUE(game->isTileTouchEnbled) << opener;
        EXPECT_EQ(game->score, 0) << opener;
        player.tap(closer);
        player.wait(0.6f);
    }

    // Next is tapped when a row is about to be missed; if the rows went on moving under the
    // loading overlay, the wrong sound would be heard.
    ASSERT_TRUE(player.waitUntil([&] { return nextRow(game).object().position().y < -4; }));
    player.tap("Next");
    player.arriveAt("MusicalNotes");
    EXPECT_FALSE(player.heard("aurora/wrong"));
}

TEST(PianoTiles, WithNoVideoToShowTheGameIsOver) {
    test::Player player({.app = {.ads = desktop::AdMode::None}});
    player.open("PianoTiles");
    auto& game = player.waitFor<PianoTileManager>();
    start(player, game);
    tapAnEmptyCell(player, game);
    // With no video to show, the tap must end the game: Restart is offered, and Start does not
    // come back.
    player.tap("Watch video");
    player.wait(5);
    EXPECT_FALSE(player.canTap("Start"));
    EXPECT_TRUE(player.canTap("Restart"));
}

TEST(PianoTiles, TheLightsFadeThroughEveryPictureWithNoJumpAndRoundAgain) {
    test::Player player;
    player.open("PianoTiles");
    const auto& lights = player.waitFor<BackgroundFadeLoop>();
    // During a fade a picture may be on either layer, so its strength is the summed opacity of the
    // layers that show it.
    const auto strengthOf = [&](const Sprite& picture) {
        float strength = 0;
        for (const SpriteRenderer& layer : {lights.background1, lights.background2}) {
            if (layer.sprite == picture) strength += layer.color.a;
        }
        return strength;
    };
    for (int turn = 1; turn <= 5; ++turn) {
        // The remainder leads back to the first picture once the turn reaches the number of
        // pictures.
        const Sprite& picture = lights.backgrounds[turn % lights.backgrounds.count()];
        float last = strengthOf(picture);
        // The check runs inside the polling: on each poll the strength may differ from the last
        // one by at most 0.02, so a sudden jump fails the test even if the fade ends correctly.
        const auto isWhole = [&] {
            EXPECT_NEAR(strengthOf(picture), last, 0.02f) << turn;
            last = strengthOf(picture);
            return last == 1;
        };
        ASSERT_TRUE(player.waitUntil(isWhole, 3.2f)) << turn;
    }
}

class PianoTilesInWindow : public testing::TestWithParam<desktop::Window::Options> {};

TEST_P(PianoTilesInWindow, EveryTileCanBeTappedAboveTheBannerForSeconds) {
    test::Player player({.app = {.window = GetParam(), .ads = desktop::AdMode::Instant}});
    player.open("PianoTiles");
    auto& game = player.waitFor<PianoTileManager>();
    // The second round begins from wherever the video has left the rows.
    for (const char* wayOn : {"Watch video", "Restart"}) {
        start(player, game);
        ASSERT_FALSE(drive::shownAds().empty());
        // Screen y grows downwards, so the box's minimum corner gives the banner's upper edge in
        // world units.
        const float bannerTop = camera::toWorld(drive::shownAds().front().box.min).y;
        const Rect clear{{kWidestView.min.x, bannerTop}, camera::view().max};
        const SpriteRenderer& tile = nextRow(game).visibleTile->sR;
        int frames = 0;
        ASSERT_TRUE(player.waitUntil([&] {
            // The comparison adds 0 or 1, counting the frames in which at least 0.8 units of the
            // tile's height show above the banner.
            frames += tile.bounds().intersection(clear).size().y >= 0.8f;
            // Nobody taps, so the wait ends when the missed tile stops play.
            return !game.isTileTouchEnbled;
        }));
        EXPECT_GT(frames, 4 * test::Player::kFramesPerSecond);
        player.tap(wayOn);
    }
}

// The two windows have the ratios 4:3 and 20:9, one nearly square and one very wide.
INSTANTIATE_TEST_SUITE_P(Shapes, PianoTilesInWindow,
                         testing::Values(desktop::Window::Options{1024, 768}, desktop::Window::Options{1600, 720}));

}  // namespace
}  // namespace chimewood
