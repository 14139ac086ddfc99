/*
 * Runs single behaviours on objects placed in a booted core and reads back the sprite, position,
 * rotation or camera size they produce. The player's waits and steps advance time, so the expected
 * values follow from a speed or delay multiplied by the seconds waited. The drag tests extend the
 * fixture with one piece whose tap and drop callbacks append to a string, which makes both the
 * number and the order of the events checkable.
 */
#include "core/core_fixture.h"

namespace chimewood::test {
namespace {

struct Behaviours : testing::Test {
    Player player{coreAlone()};
};

TEST_F(Behaviours, AFlipBookLoopsRestartsAndSurvivesHavingNoFrames) {
    Object& object = place();
    const auto& shown = object.add<SpriteRenderer>();
    auto& book = object.add<ScriptFrameAnimCS>();
    player.wait(0.5f);

    book.frames = {sprite("effects/star"), sprite("effects/dot"), sprite("effects/ring")};
    book.frameDelay = 1;
    book.playAnim();
    player.wait(0.4f);
    // This second call must restart the clock: 0.8 s after it frame 0 still shows, whereas 1.2 s
    // after the first call it would be frame 1. The samples below then fall at 0.8, 1.8, 2.8 and
    // 3.8 s.
    book.playAnim();
    player.wait(0.8f);
    for (const int frame : {0, 1, 2, 0}) {
        EXPECT_EQ(shown.sprite, book.frames[frame]);
        player.wait(1);
    }

    book.repeat = false;
    // This ends 10.3 s after the restart, when a looping book would show frames[1] (10 mod 3).
    // Finding frames[2] proves that it stopped on the last frame.
    player.wait(5.5f);
    EXPECT_EQ(shown.sprite, book.frames[2]);
    // setFrame counts from one, so 1 selects frames[0].
    book.setFrame(1);
    EXPECT_EQ(shown.sprite, book.frames[0]);
}

TEST_F(Behaviours, ADrifterStartsOverOrDisappearsOnceItHasCrossed) {
    using enum MoveAnimation::MovePostion;
    for (const auto& [way, start] :
         {std::pair{LeftToRight, Vec2{-4, 0}}, {RightToLeft, {4, 0}}, {BottomToTop, {0, -4}}, {TopToBottom, {0, 4}}}) {
        // Held as a Ref because the drifter destroys the object, and the last check reads the Ref
        // as false.
        const Ref<Object> object = place(start);
        auto& drifter = object->add<MoveAnimation>();
        drifter.movePostion = way;
        drifter.minSpeed = drifter.maxSpeed = 2;
        // From -4 at speed 2, 3 s lead to 2, which is start * -0.5. Two more seconds cross 4 and
        // begin again at -4, reaching -2, which is start * 0.5. From there the far side is 3 s
        // away, so 3.2 s are enough to be destroyed.
        player.wait(3);
        EXPECT_THAT(*object, IsAt(start * -0.5f));
        player.wait(2);
        EXPECT_LT(distance(object->position(), start * 0.5f), 0.1f);
        drifter.DestoryifOutside = true;
        player.wait(3.2f);
        EXPECT_FALSE(object);
    }
}

TEST_F(Behaviours, ARightSpinnerTurnsClockwise) {
    auto& spinner = place().add<RotateAnimation>();
    spinner.minRotationSpeed = spinner.maxRotationSpeed = 30;
    spinner.rotationDirection = RotateAnimation::RotationDirection::Right;
    // 30 degrees a second for 2 s make 60, and clockwise is negative.
    player.wait(2);
    EXPECT_NEAR(spinner.object().rotation, -60, 0.1f);
}

TEST_F(Behaviours, TheCameraFitsItsCanvas) {
    for (const auto& [pixels, size] : {std::pair{Vec2{2000, 1000}, 5.0f}, {{1200, 900}, 7.5f}}) {
        player.app().runtime().resize(pixels);
        Object& canvas = place();
        auto& picture = canvas.add<SpriteRenderer>(sprite("ui/panel"));
        // The camera size is half the visible height. At 2000x1000 the 10 high picture gives 5; at
        // 1200x900 the width of 20 decides, needing a height of 15 and so 7.5.
        picture.size = {20, 10};
        canvas.add<CameraScript>().CanvasSize = picture;
        player.step();
        EXPECT_NEAR(camera::size(), size, 0.001f);
    }
}

struct Dragging : Behaviours {
    Dragging() {
        piece.add<BoxCollider>();
        drag.sr = {piece.add<SpriteRenderer>()};
        drag.TapEvent.add(Action::unowned([this] { events += 't'; }));
        drag.addDropEvent(Action::unowned([this] {
            events += 'd';
            droppedAt = piece.position();
        }));
    }

    static constexpr Vec2 kHome{1, 1};
    static constexpr Vec2 kAway{-4, -1};
    Object& piece = place(kHome);
    DragNDrop& drag = piece.add<DragNDrop>();
    std::string events;
    Vec2 droppedAt;
};

TEST_F(Dragging, APieceIsDroppedWhereItWasLetGoAndReturnsHomeEvenIfCaught) {
    player.drag(kHome, kAway);
    EXPECT_EQ(events, "td");
    EXPECT_LT(distance(droppedAt, kAway), 0.02f);
    EXPECT_EQ(piece.order, 10);

    // The piece is caught on its way back. It must stay under the finger for the whole second, and
    // the catch adds no second 't', only another 'd' on release.
    player.wait(0.1f);
    const Vec2 caughtAt = piece.position();
    player.press(caughtAt);
    player.wait(1);
    EXPECT_THAT(piece, IsAt(caughtAt));
    player.up();
    player.wait(0.6f);
    EXPECT_EQ(events, "tdd");
    EXPECT_THAT(piece, IsAt(kHome));
    EXPECT_EQ(piece.order, 0);
    EXPECT_FALSE(drag.isTouched);
}

TEST_F(Dragging, TheGateTheSwitchAndTapOnlyEachKeepItHome) {
    data().isExitPopOpen = true;
    player.drag(kHome, kAway);
    data().isExitPopOpen = false;
    drag.disabeDragNDrop();
    player.drag(kHome, kAway);
    EXPECT_EQ(events, "");

    drag.enableDragNDrop();
    drag.tapOnly = true;
    // The tap listener outlives clearAllEvents, as the 't' below shows.
    drag.clearAllEvents();
    player.drag(kHome, kAway);
    EXPECT_EQ(events, "t");
    EXPECT_THAT(piece, IsAt(kHome));
}

TEST_F(Dragging, TheDropCanBeReportedOnArrival) {
    // BackToPosition moves towards currentPosition, here over 1 s, so setting it to kAway makes
    // the arrival differ from where the piece already stands.
    drag.currentPosition = kAway;
    drag.TriggerDropEventOnDropBackToPositionActionEnd = true;
    drag.BackToPosition(1);
    player.wait(0.9f);
    EXPECT_EQ(events, "");
    player.wait(0.2f);
    EXPECT_EQ(events, "d");
    EXPECT_EQ(droppedAt, kAway);
}

}  // namespace
}  // namespace chimewood::test
