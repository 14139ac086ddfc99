/*
 * Checks which object a press reaches and what follows from it, for colliders, buttons, scrolling,
 * the overlay and contacts between shapes. Events go in as screen positions, and frames turn them
 * into callbacks that the probes and buttons write into the trace. Boxes and buttons are 2 units
 * wide and so reach 1 unit from their center, which is what the positions in the tests are chosen
 * around.
 */
#include "engine/engine_fixture.h"

namespace chimewood {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum PointerEvent::Kind;

class PointerTest : public EngineTest {
protected:
    Probe& box(const std::string& name, Vec2 at = {}) {
        Probe& probe = spawn(name, at);
        probe.object().add<BoxCollider>(uniform(2));
        return probe;
    }
    Button& button(Object& parent, const std::string& name) {
        auto& made = parent.addChild(name).add<Button>(uniform(2));
        made.onClick.add(note(name));
        return made;
    }
    // Takes three frames, one for each event, so that a press, a move and a release never share a
    // frame.
    void drag(Vec2 from, Vec2 to) {
        point(Down, from);
        point(Move, to);
        point(Up, to);
    }
};

TEST_F(PointerTest, APressAndAllThatFollowsGoToTheTopmostCollider) {
    Probe& top = box("top");
    top.object().order = 1;
    box("under");
    box("elsewhere", {5, 0});
    // Scaled to no height, this box has no area. It lies at the same place and must neither be hit
    // nor upset the search.
    box("flat").object().scale = {3, 0};
    int drags = 0;
    top.hooks["drag"] = [&] { ++drags; };

    // The pointer is released over "elsewhere", yet the release goes to the box that took the
    // press.
    drag({}, {5, 0});
    EXPECT_THAT(trace, ElementsAre("top:down", "top:up"));
    EXPECT_EQ(drags, 2);
}

TEST_F(PointerTest, TapsInsideOneFrameEachCountAndAreHeldForAFrame) {
    box("it").hooks["update"] = [this] {
        if (pointer::wasPressed() && pointer::isHeld()) trace.emplace_back("seen");
    };
    // All four events wait before the first frame. They are spread over several, so that an update
    // sees both presses held.
    for (const auto kind : {Down, Up, Down, Up}) runtime->push({kind, camera::toScreen({})});
    wait(0.1f);
    EXPECT_THAT(trace, ElementsAre("it:down", "seen", "it:up", "it:down", "seen", "it:up"));
}

TEST_F(PointerTest, AButtonFiresOnReleaseInsideItUnlessShieldedOrDisabled) {
    Object& root = box("collider").object();
    Button& ok = button(root, "ok");
    drag({}, {0.5f, 0});
    EXPECT_THAT(takeTrace(), ElementsAre("collider:down", "ok", "collider:up")) << "UI does not block colliders";
    EXPECT_TRUE(pointer::isOverUi());
    // Switched off so that the trace stays empty unless the button fires.
    root.get<BoxCollider>()->setEnabled(false);

    // Four reasons not to fire: released outside, pressed outside, disabled, and covered by a hit
    // area that was added later.
    drag({}, {3, 0});
    drag({3, 0}, {});
    ok.setInteractable(false);
    drag({}, {});
    ok.setInteractable(true);
    root.addChild("backing").add<HitArea>(uniform(20));
    drag({}, {});
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(PointerTest, ScrollingCancelsTheButtonButAWobbleDoesNot) {
    ScrollView& view = ScrollView::addTo(spawn("list").object(), {4, 4}, Axis::Vertical);
    view.setContentLength(12);
    Button& item = button(view.content(), "item");

    // A move of about 0.22 units still counts as a tap and leaves the list at position 1, its
    // start.
    drag({}, {0.1f, 0.2f});
    EXPECT_THAT(takeTrace(), ElementsAre("item"));
    EXPECT_EQ(view.position(), 1);

    drag({}, {0, 0.8f});
    EXPECT_THAT(trace, IsEmpty());
    EXPECT_GT(item.object().position().y, 0.79f);

    // A content of 12 in a view of 4 leaves 8 to scroll, so half way shifts the item by 4. That is
    // more than the 3 units, 2 for the view and 1 for the item, at which it is out of sight.
    view.setPosition(0.5f);
    EXPECT_FALSE(hitAreaAt(item.object().position())) << "what has scrolled out of view is not hit";
    runtime->push({Wheel, camera::toScreen({}), -1});
    step();
    EXPECT_LT(view.position(), 0.5f);
}

TEST_F(PointerTest, TheOverlayKeepsItsPressesFromTheGameAndAPauseReleasesTheGames) {
    // Button and box overlap from x = 0 to 1. A press there belongs to the overlay, so the game
    // must not see the pointer as held.
    box("game", {1, 0}).hooks["update"] = [] { EXPECT_FALSE(pointer::isHeld() && pointer::position().x < 1); };
    button(scenes::overlay(), "ad");
    drag({0.5f, 0}, {0.5f, 0});
    EXPECT_THAT(takeTrace(), ElementsAre("ad"));

    point(Down, {1.5f, 0});
    // The pause ends the game's press although the pointer is still down. The real release then
    // adds no second line, and later presses reach the overlay alone.
    time::pause();
    step();
    point(Up, {1.5f, 0});
    drag({1.5f, 0}, {1.5f, 0});
    drag({0.5f, 0}, {0.5f, 0});
    EXPECT_THAT(trace, ElementsAre("game:down", "game:up", "ad"));
}

TEST_F(PointerTest, ShapesAreHitWhereTheyAre) {
    Object& ring = spawn("ring", {2, 0}).object();
    ring.scale = uniform(2);
    ring.add<PolygonCollider>(
        std::vector<Path>{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}}});
    spawn("disc", {-3, 0}).object().add<CircleCollider>(1.0f);
    EXPECT_TRUE(colliderAt({3.9f, 1.9f}));
    EXPECT_FALSE(colliderAt({2, 0}));
    EXPECT_TRUE(colliderAt({-3, 0.9f}));
    // 0.8 to the right and 0.8 up is 1.13 from the center: inside the disc's bounding box but
    // outside its radius of 1.
    EXPECT_FALSE(colliderAt({-2.2f, 0.8f}));
}

TEST_F(PointerTest, ABodyReportsAContactOnceAndThenInEveryStep) {
    box("wall");
    Probe& body = box("body", {5, 0});
    body.object().get<Collider>()->hasBody = true;
    int stays = 0;
    body.hooks["stay"] = [&] { ++stays; };

    body.object().setPosition({1.9f, 0.5f});
    wait(1);
    EXPECT_THAT(takeTrace(), ElementsAre("body:enter", "wall:enter"));
    // Fits 50 steps in a second, the first of which reports the enter.
    EXPECT_NEAR(stays, 49, 1);
    // The edges are now 0.1 apart, which ends the contact, so coming back counts as a new enter.
    body.object().setPosition({2.1f, 0});
    wait(0.1f);
    body.object().setPosition({});
    wait(0.1f);
    EXPECT_THAT(trace, ElementsAre("body:enter", "wall:enter"));
}

TEST_F(PointerTest, TheCanvasFitsEveryWindowAndAnchorsKeepToTheCorners) {
    Object& corner = spawn("corner", kCanvas.max).object();
    corner.anchor = {1, 1};
    for (const Vec2 window : {Vec2{1024, 768}, Vec2{1600, 720}, Vec2{2732, 1536}}) {
        runtime->resize(window);
        EXPECT_TRUE(camera::view().grown(1e-4f).contains(kCanvas.min));
        // Screen y grows downwards, so the upper right corner of the world is at (width, 0) in the
        // window.
        EXPECT_LT(distance(camera::toScreen(corner.position()), {window.x, 0}), 0.1f);
    }
    runtime->resize({4000, 700});
    EXPECT_TRUE(kWidestView.grown(1e-4f).contains(camera::view().max)) << "nothing beyond the backdrops is shown";
}

}  // namespace
}  // namespace chimewood
