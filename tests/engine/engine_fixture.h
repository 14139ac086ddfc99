/*
 * Gives the engine tests a runtime with made-up assets, two tiny scenes and a clock that they move
 * by hand. A test spawns probes, steps frames or pushes pointer events, and the engine's callbacks
 * write lines into one shared trace, which the test compares with the order it expects. Hooks on a
 * probe let a test act from inside a callback. Faults are counted across the whole test and must
 * match the number it announced.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/runtime.h"

namespace chimewood {

/// Every picture is one unit square, and every sound a second of a steady level, except for those named "unknown".
class PlainAssets : public AssetSource {
public:
    std::optional<Picture> findPicture(std::string_view name) const override {
        if (name == "unknown") return std::nullopt;
        return Picture{.name = std::string(name), .size = {1, 1}};
    }
    std::optional<SoundShape> findSound(std::string_view /*name*/) const override { return SoundShape{kSampleRate, 1}; }
    std::optional<std::string> read(std::string_view /*name*/) const override { return std::nullopt; }
    std::optional<std::string> readPicture(std::string_view /*name*/) const override { return std::nullopt; }
    std::vector<std::int16_t> decodeSound(std::string_view /*name*/) const override {
        // 16384 is half of the 16-bit full scale of 32768, so a lone sound is mixed at 0.5.
        return std::vector<std::int16_t>(kSampleRate, 16384);
    }
    std::optional<Vec2> measureImage(std::string_view /*file*/) const override { return std::nullopt; }
};

using Trace = std::vector<std::string>;

/// Writes "object:callback" into a trace, then runs the hook of that callback's name.
class Probe : public Component {
public:
    explicit Probe(Trace& trace) : trace_(trace) {}

    // The keys are the short names passed to note, such as "down" for onPointerDown.
    std::map<std::string, std::function<void()>> hooks;

private:
    // Callbacks that repeat while a state lasts stay out of the trace, where their number would
    // drown the order of the rest, but their hooks run all the same. The hook comes last because
    // it may destroy this very probe.
    void note(const std::string& callback, bool traced = true) {
        if (traced) trace_.push_back(object().name + ':' + callback);
        if (hooks.contains(callback)) hooks[callback]();
    }

    void onWake() override { note("wake"); }
    void onStart() override { note("start"); }
    void onUpdate() override { note("update", false); }
    void onDestroy() override { note("destroy"); }
    void onPointerDown() override { note("down"); }
    void onPointerDrag() override { note("drag", false); }
    void onPointerUp() override { note("up"); }
    void onContactEnter(Collider& /*other*/) override { note("enter"); }
    void onContactStay(Collider& /*other*/) override { note("stay", false); }

    Trace& trace_;
};

class EngineTest : public testing::Test {
protected:
    EngineTest() { restart(); }
    // Runs before the members are destroyed, so faults raised while the runtime is torn down are
    // not counted. A test that provokes a fault has to raise expectedFaults itself.
    ~EngineTest() override { EXPECT_EQ(faultCount() - faultsBefore, expectedFaults); }

    /// The scenes "A" and "B" each hold one probe.
    void restart(std::uint64_t seed = 1) {
        // The old runtime goes before the new one is made, so two never exist side by side. The
        // trace is not cleared here.
        runtime.reset();
        const Prefab scene = [this](Object& root) { root.add<Probe>(trace); };
        runtime.emplace(assets, SceneTable{{"A", scene}, {"B", scene}}, Host{.seed = seed});
    }

    void step() { runtime->frame(1.0f / 60); }
    void wait(float duration) {
        for (long frames = std::lround(duration * 60); frames > 0; --frames) step();
    }
    void point(PointerEvent::Kind kind, Vec2 world) {
        runtime->push({kind, camera::toScreen(world)});
        step();
    }

    /// A started probe on an object of its own.
    Probe& spawn(const std::string& name, Vec2 at = {}) {
        // The step lets the probe start, and it also moves everything else on by a frame. Clearing
        // then drops all lines so far, those of other objects included.
        Object& object = instantiate([&](Object& root) { root.name = name; }, at);
        auto& probe = object.add<Probe>(trace);
        step();
        trace.clear();
        return probe;
    }
    Action note(const std::string& line) {
        // Tied to no object, so the line is written even if the objects around it are gone. That
        // is how tests notice a callback that outlived its owner.
        return Action::unowned([this, line] { trace.push_back(line); });
    }
    Trace takeTrace() { return std::exchange(trace, {}); }

    const int faultsBefore = faultCount();
    int expectedFaults = 0;
    Trace trace;
    PlainAssets assets;
    // Declared last and so destroyed first: its probes hold a reference to the trace.
    std::optional<Runtime> runtime;
};

}  // namespace chimewood
