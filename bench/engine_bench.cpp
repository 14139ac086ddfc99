/*
 * Times two loads on the engine with Google Benchmark: a steady frame over 500 drawn objects, and
 * the making and freeing of a small prefab. Each benchmark sets up its own runtime on the base
 * pack before its loop, so only the loop's body is timed.
 */
#include <benchmark/benchmark.h>

#include "app/app.h"
#include "engine/engine.h"

namespace chimewood {
namespace {

class Idler : public Component {
    void onUpdate() override { benchmark::DoNotOptimize(++frames_); }
    int frames_ = 0;
};

const AssetSource& basePack() {
    static desktop::PackLibrary packs;
    packs.mount(installedPacksDir() / "base.zip");
    return packs;
}

void addThing(Object& parent, Vec2 at) {
    Object& thing = parent.addChild("Thing", at);
    thing.add<SpriteRenderer>(sprite("effects/star"));
    thing.add<Idler>();
}

/// Target: under 300 microseconds.
void frameOf500ObjectsWith100Tweening(benchmark::State& state) {
    Runtime runtime(basePack(), {}, {});
    Object& root = instantiate([](Object& made) {
        for (int i = 0; i < 500; ++i) addThing(made, {random::real(-6, 6), random::real(-3, 3)});
    });
    for (int i = 0; i < 100; ++i) {
        root.child(i).add<BoxCollider>();
        // Looping without end keeps these tweens at work however many iterations the benchmark
        // takes; a single pass would finish and leave later frames cheaper.
        tween::move(root.child(i), {}, 1).loops(kForever, Loop::Yoyo);
    }
    for ([[maybe_unused]] auto iteration : state) runtime.frame(1.0f / 60);
}
BENCHMARK(frameOf500ObjectsWith100Tweening)->Unit(benchmark::kMicrosecond);

/// Target: under 50 microseconds, the frame that frees it included.
void makeAndDestroyATemplateOf15Objects(benchmark::State& state) {
    Runtime runtime(basePack(), {}, {});
    const Prefab prefab = [](Object& made) {
        // Starts at 1 because the root counts too: 14 children and the root make 15 objects.
        for (int i = 1; i < 15; ++i) addThing(made, {});
    };
    for ([[maybe_unused]] auto iteration : state) {
        destroy(instantiate(prefab));
        runtime.frame(1.0f / 60);
    }
}
BENCHMARK(makeAndDestroyATemplateOf15Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace chimewood
