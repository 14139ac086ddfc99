/*
 * Sorts falling things into boxes by dragging them. The fixture's grab waits for a suitable thing
 * and presses on it, and dropIn then carries it to a box and lets go, so the two are used in that
 * order. The tests follow a full game of fifteen matches, things let go in the wrong place or over
 * the interface, and boxes that fill up, leave and return.
 */
#include "minigames/shape_sorting/shape_sorting.h"

#include "shell/popups/complete_popup.h"
#include "support/menus.h"

namespace chimewood {
namespace {

class ShapeSorting : public testing::Test {
protected:
    ShapeSorting() {
        test::enterMiniGame(player, 8);
        game = player.waitFor<ShapeSortScript>();
    }

    BoxControllerScript& box(int index) const { return game->boxes[index]->get<BoxControllerScript>(); }
    // A box counts as arrived when it is within 0.01 units of its place, which leaves room for
    // rounding at the end of a movement.
    bool isInPlace(int index) const {
        return distance(game->boxes[index]->position(), ShapeSortScript::kBoxPlaces.at(index)) < 0.01f;
    }

    /// Waits for a falling thing that does or does not belong in a box, and takes hold of it.
    Ref<ShapePrefabController> grab(int boxIndex, bool belongs = true) {
        Ref<ShapePrefabController> found;
        const auto search = [&] {
            // Praise from an earlier match may open during the wait, so it is closed on each poll.
            test::dismissPraise(player);
            for (const Ref<ShapePrefabController>& thing : player.allLive<ShapePrefabController>()) {
                // A thing qualifies while its falling sequence runs and it still accepts touches,
                // which leaves out those already sorted or thrown.
                const bool falling = thing->seq.isActive() && !thing->isTouchDisabled;
                // Near the middle of the screen there is time to drag the thing before it falls
                // out of view.
                if (falling && std::abs(thing->object().position().y) < 1 &&
                    (thing->shapeNo == box(boxIndex).shapeNo) == belongs) {
                    found = thing;
                }
            }
            return static_cast<bool>(found);
        };
        player.waitUntil(search, 300);
        player.press(found->object().position());
        return found;
    }

    void dropIn(int boxIndex) {
        player.slide(game->boxes[boxIndex]->position());
        player.up();
    }

    test::Player player;
    Ref<ShapeSortScript> game;
};

TEST_F(ShapeSorting, BoxesArriveAsFifteenMatchesFillTheBar) {
    int matches = 0;
    // Each box is used only once it has arrived: box 1 after 2 matches, box 2 after 5 and box 3
    // after 10. Box 0 gets seven things, so it fills up once and starts again.
    for (const int index : {0, 0, 1, 0, 0, 2, 0, 1, 0, 2, 3, 1, 3, 2, 0}) {
        SCOPED_TRACE(matches);
        EXPECT_EQ(isInPlace(1), matches >= 2);
        EXPECT_EQ(isInPlace(2), matches >= 5);
        EXPECT_EQ(isInPlace(3), matches >= 10);
        EXPECT_FALSE(DataManager::instance->isBallonPopup);

        // The slot is read before the drop, because the drop moves boxFillNo on.
        const int slot = box(index).boxFillNo;
        const Ref<ShapePrefabController> thing = grab(index);
        const Sprite look = thing->object().getBelow<SpriteRenderer>()->sprite;
        dropIn(index);
        player.wait(2.4f);
        EXPECT_FALSE(thing);
        EXPECT_EQ(DataManager::instance->currentCoin, 5 * ++matches);
        EXPECT_TRUE(isInPlace(index));
        // Slots run from 0 to 4, and the fifth thing sets the next slot back to 0.
        EXPECT_EQ(box(index).boxFillNo, (slot + 1) % 5);
        // The fifth thing completes the box, which is emptied, so that slot is no longer active
        // afterwards.
        EXPECT_EQ(box(index).object().child(slot).isActive(), slot < 4);
        EXPECT_EQ(box(index).object().child(slot).get<SpriteRenderer>()->sprite, look);
    }
    test::dismissPraise(player);
    player.waitFor<CompletePopCs>(60);
    EXPECT_FALSE(player.live<ShapePrefabController>()) << "things go on falling";
}

TEST_F(ShapeSorting, AThingLetGoWithoutAMatchIsThrownToTheNearerSide) {
    // The first thing does not belong in the box it is dropped on and flies off to the right. The
    // second belongs but is let go at x = 0.9, away from the box, and flies to the left, so the
    // dividing point is not at zero.
    for (const bool belongs : {false, true}) {
        const Ref<ShapePrefabController> thing = grab(0, belongs);
        player.slide(belongs ? Vec2{0.9f, 0} : game->boxes[0]->position());
        player.up();
        player.wait(1.8f);
        EXPECT_NEAR(thing->object().position().x, belongs ? -10.5f : 10.2f, 0.2f);
        player.wait(0.3f);
        EXPECT_FALSE(thing);
    }
    EXPECT_TRUE(player.heard("shapes/thrown"));
    EXPECT_EQ(DataManager::instance->currentCoin, 0);
}

TEST_F(ShapeSorting, AThingLetGoOverAButtonOrUnderAPopupCanStillBeSorted) {
    for (const bool underPopup : {false, true}) {
        const Ref<ShapePrefabController> thing = grab(0);
        player.slide({3, 2});
        test::letGoOverUi(player, underPopup);
        // The thing must accept a new press after the release over the interface, and then count
        // as sorted.
        player.press(thing->object().position());
        dropIn(0);
        EXPECT_EQ(game->cntSortObj, underPopup ? 2 : 1);
    }
}

TEST_F(ShapeSorting, ABoxThatTakesAThingOnItsWayOutComesBackToItsOwnPlace) {
    // Five things fill the box and send it on its way out; the sixth call below reaches it while
    // it is moving.
    for (int i = 0; i < 5; ++i) box(0).showBoxObj();
    player.wait(0.2f);
    ASSERT_FALSE(isInPlace(0));
    box(0).showBoxObj();
    player.wait(1.9f);
    EXPECT_TRUE(isInPlace(0));
    // The slot counter stands at 0 and not at 1, so the sixth thing has not taken a slot in the
    // returning box.
    EXPECT_EQ(box(0).boxFillNo, 0);
}

TEST_F(ShapeSorting, ABoxChangesItsShapeTwiceAtMost) {
    // The first change takes entry 3 and the second entry 5; a third call leaves the box on entry
    // 5.
    for (const int position : {3, 5, 5}) {
        game->changeBoxShapeNTag(0);
        const int shape = game->finishedList[position];
        // shapeNo counts from 1, while the entries of finishedList count from 0 and index
        // sprtBoxShape directly.
        EXPECT_EQ(box(0).shapeNo, shape + 1);
        EXPECT_EQ(box(0).object().child(6).get<SpriteRenderer>()->sprite, game->sprtBoxShape[shape]);
    }
}

}  // namespace
}  // namespace chimewood
