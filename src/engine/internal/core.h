/*
 * Holds the engine's subsystems in one object, which its sources reach through `core()`. Members
 * are built in the order they are declared and destroyed in reverse, so moving one changes what it
 * may rely on.
 */
#pragma once

#include "engine/internal/asset_store.h"
#include "engine/internal/clock.h"
#include "engine/internal/input.h"
#include "engine/internal/physics.h"
#include "engine/internal/scheduler.h"
#include "engine/internal/targets.h"
#include "engine/internal/tweens.h"
#include "engine/internal/world.h"
#include "engine/random.h"
#include "engine/runtime.h"
#include "engine/view.h"

namespace chimewood {

/// The state of the running engine. Only the engine's own sources include it.
struct Core {
    // `host` must be built before the members below that read it, since `givenHost` has been moved
    // from by then.
    Core(const AssetSource& source, SceneTable scenes, Host givenHost)
        : host(std::move(givenHost)),
          random(host.seed),
          cosmeticRandom(~host.seed),
          assets(source, host.decodeAhead, host.onNewPicture),
          world(std::move(scenes)) {}

    Host host;
    Clock clock;
    Viewport viewport;
    int targetFrameRate = 60;
    Random random;
    // Seeded with the inverted bits of the same seed, so drawing from it does not advance
    // `random`.
    Random cosmeticRandom;
    AssetStore assets;
    Mixer mixer;
    World world;
    Scheduler scheduler;
    Tweens tweens;
    Targets<Collider> colliders;
    Targets<HitArea> hitAreas;
    Physics physics;
    Input input;
};

/// The core of the one `Runtime`.
Core& core();

}  // namespace chimewood
