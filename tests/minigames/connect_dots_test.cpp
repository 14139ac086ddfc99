/*
 * Plays the game of joining numbered dots into a picture, through all fifteen pictures and through
 * the drags that must not count. A picture has its own scene object, reached through
 * connectDotScript::Instance, while DataManager keeps the number of the picture from one scene to
 * the next. The helpers look up the current picture on each call, so they go on working after the
 * scene has changed.
 */
#include "minigames/connect_dots/connect_dots.h"

#include "shell/popups/celebration.h"
#include "shell/popups/complete_popup.h"
#include "support/menus.h"

namespace chimewood {
namespace {

class ConnectDots : public testing::Test {
protected:
    ConnectDots() { test::enterMiniGame(player, 5); }

    static connectDotScript& picture() { return connectDotScript::Instance; }
    static Vec2 place(int dot) { return picture().dotPositions[dot]->position(); }
    static DotController& controller(int dot) { return picture().dotGameObj[dot]->get<DotController>(); }

    void drag(int from, int to) {
        player.press(place(from));
        player.slide(place(to), 0.4f);
        player.wait(0.05f);
        player.up();
    }

    /// Drags straight from each dot to the next.
    void finishPicture() {
        // A picture with six dots needs five links, so the last dot starts no drag.
        for (int dot = 0; dot + 1 < picture().totalDots; ++dot) {
            test::dismissPraise(player);
            // The picture stays a half-transparent black until its last link is made.
            EXPECT_EQ(picture().sprtObj->color, kBlack.withAlpha(0.5f));
            player.takeEvents();
            drag(dot, dot + 1);
            ASSERT_EQ(picture().currentDotIndex, dot + 1);
            const std::vector<std::string>& log = player.events().log;
            // A drag that meets a wrong dot logs a Reset, one that makes its link logs Done.
            // Whichever comes first tells whether the straight way between the two dots was free,
            // which the index alone would not show.
            const auto first = std::ranges::find_if(log, [](const std::string& line) {
                return line.ends_with("Reset") || line.find("Done ") != line.npos;
            });
            EXPECT_THAT(*first, testing::HasSubstr("Done ")) << "another dot is in the way from dot " << dot;
        }
    }

    test::Player player;
};

TEST_F(ConnectDots, FifteenPicturesEndTheGameAndRestartBeginsWithTheFirst) {
    const DataManager& data = *DataManager::instance;
    drag(0, 2);
    EXPECT_EQ(picture().currentDotIndex, 0);
    int dots = 0;
    for (int number = 1; number <= 15; ++number) {
        SCOPED_TRACE(number);
        ASSERT_EQ(data.whichConnectObj, number);
        // Keeps hold of this picture while Instance moves on to the next, and turns empty when its
        // scene is gone.
        const Ref<connectDotScript> shown = picture();
        // From six dots up to fourteen, never fewer than the picture before.
        EXPECT_GE(shown->totalDots, std::max(dots, 6));
        dots = shown->totalDots;
        // An ASSERT only leaves the function that it stands in, so a failure in finishPicture has
        // to be passed on here to stop the test.
        ASSERT_NO_FATAL_FAILURE(finishPicture());
        EXPECT_EQ(shown->sprtObj->color, kWhite);
        EXPECT_FALSE(player.live<DotController>());
        EXPECT_EQ(data.currentCoin, 30 * number);

        player.wait(1.6f);
        // The celebration comes after pictures 3, 6, 9, 12 and 15.
        ASSERT_EQ(static_cast<bool>(player.live<excellentScript>()), number % 3 == 0);
        // No further picture follows the fifteenth, so waiting for the next scene would fail.
        if (number == 15) break;
        ASSERT_TRUE(player.waitUntil([&] { return !shown; }, 60));
        player.arriveAt("ConnectDots");
    }

    EXPECT_EQ(dots, 14);
    test::dismissPraise(player);
    player.waitFor<CompletePopCs>(60);
    player.tap("Restart");
    player.waitFor<DotController>();
    EXPECT_EQ(data.whichConnectObj, 1);
}

TEST_F(ConnectDots, AnEntryAfterTheLastPictureBeginsWithTheFirst) {
    // Puts the game at its last picture without playing the others; a new entry must then start
    // from 1 again.
    DataManager::instance->whichConnectObj = dotImageManagetScript::kPictures;
    player.tap("Back");
    player.tap("Yes");
    player.arriveAt("LevelScreen");
    test::enterMiniGame(player, 5);
    player.waitFor<DotController>();
    EXPECT_EQ(DataManager::instance->whichConnectObj, 1);
    EXPECT_EQ(picture().totalDots, 6);
}

TEST_F(ConnectDots, OnlyTheNextLinkCounts) {
    // In turn: a link that starts too far on, one that runs backwards and one that skips a dot.
    // Each must send the dot home and leave no line.
    for (const auto& [from, to] : {std::pair{1, 2}, {1, 0}, {0, 2}}) {
        drag(from, to);
        EXPECT_EQ(picture().currentDotIndex, 0);
        EXPECT_LT(distance(controller(from).object().position(), place(from)), 0.01f);
        EXPECT_TRUE(controller(from).l->points.empty());
    }

    drag(0, 1);
    // Drawing a finished link again must neither advance the index nor add points to the line.
    drag(0, 1);
    EXPECT_EQ(picture().currentDotIndex, 1);
    EXPECT_THAT(controller(0).l->points, testing::ElementsAre(place(1), place(0)));
}

TEST_F(ConnectDots, ADotLetGoOverAButtonOrUnderAPopupGoesBack) {
    // The first dot is let go over a button, the second under a popup. The order matters, since
    // the link from dot 1 counts only after the one from dot 0.
    for (const int dot : {0, 1}) {
        const bool underPopup = dot == 1;
        player.press(place(dot));
        player.slide({4.5f, 2});
        test::letGoOverUi(player, underPopup);
        // Shows that the refused release left the dot free to be dragged and linked as usual.
        drag(dot, dot + 1);
        EXPECT_EQ(picture().currentDotIndex, dot + 1);
    }
}

}  // namespace
}  // namespace chimewood
