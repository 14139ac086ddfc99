#include "app/scene_table.h"

#include "core/core.h"
#include "kit/kit.h"

namespace chimewood {
namespace {

void buildBoot(Object& root) {
    addCoreServices(root);
    kit::backdrop(root, kit::Place::Meadow);
    kit::label(root, "Chimewood", {0, 0.5f}, 1.6f);
}

}  // namespace

SceneTable sceneTable() {
    return {
        {"Boot", buildBoot},
        {LoadingNextScene::kSceneName, buildLoadingPlayarea},
    };
}

}  // namespace chimewood
