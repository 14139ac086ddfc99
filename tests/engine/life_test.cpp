/*
 * Follows objects, scenes and assets from their making to their end. Most tests spawn probes,
 * change something, step the runtime and compare the trace, so the order of the lines is the order
 * in which the engine called back. Where something must not happen, an action that would write a
 * line is left waiting, and the frames that follow give it time to show up.
 */
#include "engine/engine_fixture.h"

namespace chimewood {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using LifeTest = EngineTest;

TEST_F(LifeTest, ATemplateWakesWholeAndStartsLater) {
    Object& made = instantiate([this](Object& root) {
        root.name = "root";
        // The hook runs at the root's wake and already finds a child that is added further down,
        // so waking begins after the whole template is built.
        root.add<Probe>(trace).hooks["wake"] = [&root] { EXPECT_TRUE(root.find("late")); };
        root.addChild("child").add<Probe>(trace);
        Object& late = root.addChild("late");
        late.add<Probe>(trace);
        late.setActive(false);
    });
    EXPECT_THAT(takeTrace(), ElementsAre("root:wake", "child:wake"));

    // The drawing callback writes its line last: objects start before they are drawn for the first
    // time.
    runtime->frame(0.01f, note("draw"));
    EXPECT_THAT(takeTrace(), ElementsAre("root:start", "child:start", "draw"));

    made.find("late")->setActive(true);
    step();
    // Switching off and on again repeats neither the wake nor the start; the one pair of lines
    // comes from the late child.
    made.setActive(false);
    made.setActive(true);
    step();
    EXPECT_THAT(takeTrace(), ElementsAre("late:wake", "late:start"));
}

TEST_F(LifeTest, WhatIsMadeAndDestroyedInOneFrameNeverStarts) {
    const Ref<Object> made = instantiate([this](Object& root) {
        root.add<Probe>(trace);
        root.add<SpriteRenderer>(sprite("dot"));
    });
    const Ref<Probe> probe = made->get<Probe>();
    destroy(made);
    // The references turn false at once, without waiting for a step, and the draw list is empty
    // just as early.
    EXPECT_FALSE(made);
    EXPECT_FALSE(probe);
    EXPECT_THAT(runtime->drawList().items, IsEmpty());
    step();
    EXPECT_THAT(trace, ElementsAre(":wake", ":destroy"));

    // A new object may take over the old one's memory, and the old reference must not come to life
    // with it.
    spawn("reuses the memory");
    EXPECT_FALSE(made);
}

Routine destroySelf(Probe& probe, Action after) {
    co_await nextFrame();
    destroy(probe.object());
    // The routine's owner is gone by now, so it must not be resumed here and the action after it
    // must never run.
    co_await nextFrame();
    after();
}

TEST_F(LifeTest, AnObjectMayDestroyItselfFromAnywhere) {
    const Action never = note("ran after its end");
    // The object ends itself from its update, a repeating timer, a routine and a tween sequence,
    // each time while the engine is still busy with that very callback.
    const std::vector<std::function<void(Probe&, const Action&)>> ways{
        [](Probe& probe, const Action& end) { probe.hooks["update"] = end; },
        [](Probe& probe, const Action& end) { probe.callEvery("end", 0, 0.01f, end); },
        [&](Probe& probe, const Action&) { probe.run(destroySelf(probe, never)); },
        [&](Probe& probe, const Action& end) {
            Object& object = probe.object();
            tween::sequence(object).call(end).append(tween::scale(object, 2, 0)).call(never).onComplete(never);
        },
    };
    for (const auto& way : ways) {
        Probe& probe = spawn("it");
        // A timer still pending at the end. The wait of 0.3 seconds outlasts its 0.1, so it would
        // show in the trace if it survived.
        probe.callAfter("later", 0.1f, never);
        way(probe, Action::unowned([&probe] { destroy(probe.object()); }));
        wait(0.3f);
        EXPECT_THAT(trace, ElementsAre("it:destroy"));
    }
}

TEST_F(LifeTest, AnActionEndsWithItsOwnerButATweenOnlyWithItsTarget) {
    Object& target = spawn("target").object();
    Probe& owner = spawn("owner");
    // The action belongs to the owner and the tween to the target. With the owner gone, the move
    // still arrives at (2, 0) but its completion is not reported.
    tween::move(target, {2, 0}, 0.5f).onComplete(owner.action(note("completed")));
    destroy(owner.object());
    wait(1);
    EXPECT_EQ(target.position(), (Vec2{2, 0}));
    EXPECT_THAT(trace, ElementsAre("owner:destroy"));
}

TEST_F(LifeTest, ASingleLoadEndsTheOldScenesAfterItsCallerAndBeforeTheNewOneWakes) {
    scenes::load("A");
    scenes::loadAdditive("B");
    step();
    EXPECT_THAT(takeTrace(), ElementsAre("A:wake", "B:wake", "A:start", "B:start"));
    EXPECT_EQ(scenes::activeName(), "A");
    const Ref<Object> kept = spawn("kept").object();
    // The retained object outlives the change of scene, while "spawned" ends with scene A, ahead
    // of B.
    scenes::retain(kept);
    spawn("spawned");

    // B is loaded already and is still replaced by a new one. Nothing happens until the next step,
    // so the caller can finish in its old scene.
    scenes::load("B");
    EXPECT_THAT(trace, IsEmpty());
    step();
    EXPECT_THAT(trace, ElementsAre("A:destroy", "spawned:destroy", "B:destroy", "B:wake", "B:start"));
    EXPECT_EQ(scenes::loadedCount(), 1);
    EXPECT_TRUE(kept);
}

TEST_F(LifeTest, AHeldLoadActivatesOnlyIfReleasedAndNotAbandoned) {
    const auto abandoned = scenes::loadInBackground("A");
    const auto held = scenes::loadInBackground("B");
    wait(1);
    // A load waits at 0.9 until it is activated, however long that takes.
    EXPECT_EQ(held->progress(), 0.9f);
    abandoned->abandon();
    // Activating after abandoning has no effect: A never wakes.
    abandoned->activate();
    wait(1);
    EXPECT_THAT(trace, IsEmpty());

    held->activate();
    step();
    EXPECT_TRUE(held->isDone());
    EXPECT_EQ(scenes::activeName(), "B");
}

TEST_F(LifeTest, AFaultEndsOnlyItsOwnCallback) {
    // A null reference, an index one past the end, three unknown names: each breaks off its
    // callback, so "went on" is never written, while the next timer runs in the same frame. The
    // last one fails halfway through a template, whose parts have to disappear as well.
    const std::vector<std::function<void()>> mistakes{
        [] { Ref<Object>()->setActive(true); },
        [] { List<int>{1}[1]++; },
        [] { sprite("unknown"); },
        [] { scenes::load("unknown"); },
        [] { instantiate([](Object& root) { root.add<Animator>().play("unknown"); }); },
    };
    Probe& probe = spawn("it");
    for (const auto& mistake : mistakes) {
        probe.callAfter("wrong", 0, [&] {
            mistake();
            trace.emplace_back("went on");
        });
        probe.callAfter("right", 0, note("next"));
        step();
        EXPECT_THAT(takeTrace(), ElementsAre("next"));
        ++expectedFaults;
    }
    EXPECT_FALSE(scenes::all().getBelow<Animator>()) << "a half-built template stayed";
}

TEST_F(LifeTest, TheSameSeedAndInputsGiveTheSameRun) {
    const auto play = [this](std::uint64_t seed) {
        restart(seed);
        Probe& probe = spawn("it");
        Object& object = probe.object();
        // The box reaches 10 units from its center and the tweens move it 3 at most, so the
        // pointer at the origin hits it with each press.
        object.add<BoxCollider>(uniform(20));
        probe.hooks["down"] = [&] { tween::move(object, {random::real(-3, 3), 0}, random::real(0.1f, 1)); };
        std::vector<float> path;
        for (int i = 0; i < 200; ++i) {
            point(i % 20 == 0 ? PointerEvent::Kind::Down : PointerEvent::Kind::Up, {});
            path.push_back(object.position().x);
        }
        return path;
    };
    EXPECT_EQ(play(7), play(7));
    // Shows that the path does depend on the seed; without this, equal runs would prove little.
    EXPECT_NE(play(7), play(8));
}

TEST_F(LifeTest, AnAssetIsSharedWhileUsedAndFreedAfterwards) {
    Object& object = spawn("it").object();
    // A weak pointer watches the picture without keeping it alive. It has to last five seconds in
    // use, and to be gone five seconds after its one user.
    const std::weak_ptr<const Picture> picture = object.add<SpriteRenderer>(sprite("dot")).sprite.shared();
    wait(5);
    EXPECT_EQ(sprite("dot").shared(), picture.lock());
    destroy(object);
    wait(5);
    EXPECT_TRUE(picture.expired());
}

}  // namespace
}  // namespace chimewood
