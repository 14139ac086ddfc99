/*
 * Owns the engine's single core and runs its systems in a fixed order each frame. Time advances
 * first, then come starts, physics, input, updates, timed work and tweens; freeing and scene
 * changes follow before drawing. `core()` gives the engine's other code access to the same
 * instance.
 */
#include "engine/runtime.h"

#include "engine/fault.h"
#include "engine/internal/core.h"

namespace chimewood {
namespace {

constexpr float kLongestFrame = 0.1f;
constexpr long kFramesBetweenCollections = 45;

Core* running = nullptr;

}  // namespace

Core& core() {
    if (!running) fault("the engine is not running");
    return *running;
}

Runtime::Runtime(const AssetSource& source, SceneTable scenes, Host host) {
    if (running) fault("the engine is already running");
    core_ = std::make_unique<Core>(source, std::move(scenes), std::move(host));
    // Set only once the core is complete, so `core()` is a fault while it is being built.
    running = core_.get();
}

Runtime::~Runtime() {
    core_->world.destroyAll();
    core_.reset();
    // Cleared last, so that code run by the teardown can still call `core()`.
    running = nullptr;
}

void Runtime::resize(Vec2 pixels, float density) {
    core_->viewport.resize(pixels, density);
}

void Runtime::push(const PointerEvent& event) {
    core_->input.push(event);
}

void Runtime::frame(float seconds, const std::function<void()>& draw) {
    Core& engine = *core_;
    // A negative time counts as 0 and half a second as 0.1.
    engine.clock.advance(std::clamp(seconds, 0.0f, kLongestFrame));

    if (engine.host.pollServices) guarded(engine.host.pollServices);
    engine.world.runStarts();
    engine.physics.advanceTo(engine.clock.game);
    engine.input.process();
    engine.world.runUpdates();
    engine.scheduler.runDueCalls();
    engine.scheduler.resumeDueRoutines();
    engine.tweens.advance();
    // A second pass, so that objects made during this frame's logic start before they are drawn.
    engine.world.runStarts();
    engine.world.freeDestroyed();
    engine.world.changeScenes();
    if (draw) draw();
    engine.scheduler.resumeEndOfFrameRoutines();

    engine.colliders.dropDestroyed();
    engine.hitAreas.dropDestroyed();
    if (engine.clock.frame % kFramesBetweenCollections == 0) {
        engine.mixer.collect();
        engine.assets.collect();
    }
}

DrawList Runtime::drawList() const {
    return buildDrawList(core_->world.root(), core_->viewport, true);
}

Mixer& Runtime::mixer() {
    return core_->mixer;
}

int Runtime::targetFrameRate() const {
    return core_->targetFrameRate;
}

}  // namespace chimewood
