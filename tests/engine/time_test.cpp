/*
 * Checks timed calls, coroutines, tweens, animators and pausing by letting game time pass and
 * comparing what happened with an expected order. Each test spawns an object, starts something on
 * it and moves the clock with wait, step or frame. Callbacks made by note, and the routines
 * themselves, append words to a shared trace. takeTrace empties that trace as it returns it, so a
 * later check sees only what came since; the tests that read trace directly rely on that too.
 */
#include "engine/engine_fixture.h"

namespace chimewood {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using TimeTest = EngineTest;

TEST_F(TimeTest, CallsComeOnTimeEvenWhileInactiveAndAreCancelledByName) {
    Probe& probe = spawn("it");
    probe.callAfter("once", 0.5f, note("once"));
    probe.callAfter("dropped", 0.1f, note("dropped"));
    probe.callEvery("tick", -1, 0.4f, note("tick"));
    probe.cancelCall("dropped");
    probe.object().setActive(false);

    // This stops one frame of a sixtieth short of 0.5 s, so that the next step alone brings
    // "once". The negative delay counts as none: "tick" comes at the start and at 0.4 s, and would
    // next come at 0.8 s.
    wait(0.5f - 1.0f / 60);
    EXPECT_THAT(takeTrace(), ElementsAre("tick", "tick"));
    step();
    EXPECT_THAT(takeTrace(), ElementsAre("once"));
    probe.cancelCalls();
    wait(1);
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(TimeTest, AStallIsNotReplayed) {
    spawn("it").callAfter("soon", 1, note("soon"));
    // One frame that claims 60 seconds must count for less than the one second that the call waits
    // for.
    runtime->frame(60);
    EXPECT_THAT(trace, IsEmpty());
}

// The coroutine keeps its reference parameters as references, so the trace and the flag must
// outlive it.
Routine inner(Trace& trace, bool& ready) {
    trace.emplace_back("inner");
    co_await until([&ready] { return ready; });
}

Routine outer(Trace& trace, bool& ready) {
    trace.emplace_back("outer");
    co_await inner(trace, ready);
    trace.emplace_back("ready");
    // This resumes after drawing but within the same frame, which puts "drawn" behind the "draw"
    // that the frame's callback notes.
    co_await endOfFrame();
    trace.emplace_back("drawn");
    co_await seconds(1);
    trace.emplace_back("late");
}

TEST_F(TimeTest, RoutinesRunAtOnceWaitOnEachOtherAndEndWithDeactivation) {
    Probe& probe = spawn("it");
    bool ready = false;
    const RoutineHandle handle = probe.run(outer(trace, ready));
    // No frame has passed yet: run carries a routine, and the one it awaits, up to the first real
    // wait before it returns.
    EXPECT_THAT(takeTrace(), ElementsAre("outer", "inner"));
    wait(1);
    ready = true;
    runtime->frame(0.01f, note("draw"));
    EXPECT_THAT(takeTrace(), ElementsAre("ready", "draw", "drawn"));

    // Turning the object on again must not revive the routine, which would otherwise add "late"
    // within the two seconds.
    probe.object().setActive(false);
    probe.object().setActive(true);
    wait(2);
    EXPECT_FALSE(handle.isRunning());
    EXPECT_THAT(trace, IsEmpty());
}

Routine stopsItself(Probe& probe, Trace& trace) {
    co_await nextFrame();
    // Stopping takes hold at the next co_await, not here, so "ran on" is still noted and "resumed"
    // is not.
    probe.stopRoutines();
    trace.emplace_back("ran on");
    co_await nextFrame();
    trace.emplace_back("resumed");
}

Routine faults() {
    co_await nextFrame();
    fault("on purpose");
}

Routine awaitsAFault(Trace& trace) {
    co_await faults();
    trace.emplace_back("resumed");
}

TEST_F(TimeTest, ARoutineEndsWhenItStopsItselfOrOneThatItAwaitsFaults) {
    spawn("other").run(awaitsAFault(trace));
    Probe& probe = spawn("it");
    probe.run(stopsItself(probe, trace));
    wait(1);
    EXPECT_THAT(trace, ElementsAre("ran on"));
    expectedFaults = 1;
}

TEST_F(TimeTest, EachStepOfASequenceReadsItsStartWhenItBegins) {
    Object& object = spawn("it").object();
    tween::sequence(object)
        .append(tween::move(object, {4, 0}, 1))
        .join(tween::scale(object, 3, 0.5f))
        .call(note("arrived"))
        .wait(1)
        .append(tween::move(object, {0, 8}, 1).ease(Ease::Linear))
        .onComplete(note("done"));

    wait(0.5f);
    // Out-quad at half time is 1 - 0.5 * 0.5 = 0.75, and 0.75 of the way to 4 is 3.
    EXPECT_NEAR(object.position().x, 3, 1e-3f) << "the default ease is out-quad";
    EXPECT_EQ(object.scale, uniform(3));
    wait(1);
    EXPECT_THAT(takeTrace(), ElementsAre("arrived"));
    // At 1.5 s the sequence is in its pause. The second move starts at 2 s from y = 2, so at 2.5 s
    // it is half way to 8, at 5; a start read any earlier would give 4.
    object.setPosition({0, 2});
    wait(1);
    EXPECT_NEAR(object.position().y, 5, 1e-3f);
    wait(0.5f);
    EXPECT_EQ(object.position(), (Vec2{0, 8}));
    EXPECT_THAT(trace, ElementsAre("done"));
}

TEST_F(TimeTest, LoopsRestartOrPlayBack) {
    Object& object = spawn("it").object();
    const auto turn = [&](float to) { return tween::spin(object, to, 1).ease(Ease::Linear); };
    const auto anglesEveryHalfSecond = [&](int count) {
        std::vector<long> angles;
        for (int i = 0; i < count; ++i) {
            wait(0.5f);
            angles.push_back(std::lround(object.rotation));
        }
        tween::killAll(object);
        object.rotation = 0;
        return angles;
    };

    tween::sequence(object).append(turn(10)).append(turn(-10)).loops(kForever, Loop::Yoyo);
    // Played backwards, the four seconds' first lap of 5, 10, 0, -10 returns through 0, 10, 5, 0.
    EXPECT_THAT(anglesEveryHalfSecond(11), ElementsAre(5, 10, 0, -10, 0, 10, 5, 0, 5, 10, 0));
    tween::sequence(object).append(turn(10)).append(turn(-10)).call(note("lap")).loops(2);
    // The second lap reads its start afresh at -10, so its first half second ends at 0 and not at
    // 5. The ninth sample shows the angle staying put after the end.
    EXPECT_THAT(anglesEveryHalfSecond(9), ElementsAre(5, 10, 0, -10, 0, 10, 0, -10, -10));
    EXPECT_THAT(trace, ElementsAre("lap", "lap"));
}

TEST_F(TimeTest, RotationTakesTheShortestWayAndAKilledTweenEndsWithoutCompleting) {
    Object& object = spawn("it").object();
    object.rotation = 350;
    const Tween turning =
        tween::rotate(object, 10, 1).ease(Ease::Linear).onComplete(note("completed")).onEnd(note("ended"));
    wait(0.5f);
    turning.kill();
    wait(1);
    // From 350 to 10 the short way is 20 degrees up, so half way is 360, which remainder treats
    // like 0. The long way would be at 180.
    EXPECT_NEAR(std::remainder(object.rotation, 360.0f), 0, 1e-2f);
    EXPECT_THAT(trace, ElementsAre("ended"));
}

TEST_F(TimeTest, AnAnimatorDropsTheStateItLeavesAndHoldsWhileDisabled) {
    Object& object = spawn("it").object();
    auto& animator = object.add<Animator>();
    animator.addState("Grow", [&](const Tween& timeline) { timeline.append(tween::scale(object, 9, 1)); });
    animator.addState("Rise", [&](const Tween& timeline) {
        timeline.append(tween::move(object, {0, 4}, 1).ease(Ease::Linear));
    });
    animator.play("Grow");
    animator.play("Rise");
    animator.setSpeed(0.5f);
    wait(1);
    animator.setEnabled(false);
    wait(1);
    // Grow was left before any time passed, so the scale never moved. At half speed one second
    // covers half of Rise, 2 of 4, and the disabled second adds nothing.
    EXPECT_EQ(object.scale, uniform(1));
    EXPECT_NEAR(object.position().y, 2, 1e-3f);
}

TEST_F(TimeTest, APauseHoldsTheGameButNotTheOverlay) {
    spawn("game").callAfter("due", 0.5f, note("game"));
    scenes::overlay().addChild("ad").add<Component>().callAfter("due", 0.5f, note("overlay"));
    time::pause();
    wait(1);
    time::resume();
    // The paused second does not count for the game's call, which needs 0.4 s and then 0.1 s more.
    wait(0.4f);
    EXPECT_THAT(trace, ElementsAre("overlay"));
    wait(0.1f);
    EXPECT_THAT(trace, ElementsAre("overlay", "game"));
}

}  // namespace
}  // namespace chimewood
