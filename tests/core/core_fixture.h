#pragma once

#include "core/core.h"
#include "support/player.h"

namespace chimewood::test {

/// Options for the app's core alone: the boot scene has only the services, and every level is an empty scene with a
/// screen view. `beforeBoot` runs before the services wake.
inline drive::Driver::Options coreAlone(
    desktop::AdMode ads = desktop::AdMode::Instant, const std::function<void()>& beforeBoot = [] {}) {
    SceneTable scenes{{LoadingNextScene::kSceneName, buildLoadingPlayarea}};
    scenes["Boot"] = [beforeBoot](Object& root) {
        beforeBoot();
        addCoreServices(root);
    };
    for (int game = 0; game < kMiniGameCount; ++game) scenes[levelName(*miniGameLevel(game))] = addScreenView;
    scenes["MusicalInstrument"] = scenes["SoundLevel"] = addScreenView;
    return {.app = {.ads = ads, .scenes = scenes, .firstScene = "Boot"}};
}

inline DataManager& data() {
    return DataManager::instance;
}

inline GoogleAds& ads() {
    return GoogleAds::instance;
}

/// A new object in the active scene.
inline Object& place(Vec2 at = {}) {
    return instantiate([](Object&) {}, at);
}

MATCHER_P(IsAt, where, "") {
    *result_listener << "is at " << arg.position().x << ", " << arg.position().y;
    return distance(arg.position(), where) < 0.02f;
}

}  // namespace chimewood::test
