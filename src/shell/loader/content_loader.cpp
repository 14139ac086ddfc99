/*
 * Fills a scene from a list of templates: those already in the cache are spawned at once, and the
 * others are loaded, cached and then spawned. Both ways end in `countTemplate`, and the overlay
 * lifts when the count reaches the length of the list, unless the scene is already being left.
 */
#include "shell/loader/content_loader.h"

#include <utility>

#include "core/loading_next_scene.h"
#include "shell/popup_provider.h"

namespace chimewood {

void AddressableObjectsLoader::onStart() {
    // With an empty list nothing is ever counted, so the overlay has to be lifted here.
    if (levelPrefabs.empty()) liftOverlayIfComplete();
    for (const TemplateReference& reference : levelPrefabs) {
        if (CommonPrefabHandler::instance->SpawnPrefab(reference)) {
            countTemplate();
            continue;
        }
        loadTemplate(reference, [loader = Ref(this), reference](LoadHandle handle) {
            // The scene may have gone before the load completes, and the loader with it.
            if (loader) loader->onLoaded(reference, std::move(handle));
        });
    }
}

void AddressableObjectsLoader::onLoaded(const TemplateReference& reference, LoadHandle handle) {
    // Saved first, because `SpawnPrefab` looks only in the cache.
    CommonPrefabHandler::instance->SavePrefabHandle(reference, std::move(handle));
    CommonPrefabHandler::instance->SpawnPrefab(reference);
    countTemplate();
}

void AddressableObjectsLoader::countTemplate() {
    ++loadCounter;
    liftOverlayIfComplete();
}

void AddressableObjectsLoader::liftOverlayIfComplete() {
    if (loadCounter < levelPrefabs.count() || LoadingNextScene::isLeavingScene()) return;
    if (LoadingNextScene::instance) LoadingNextScene::instance->destoryGOBJ();
}

}  // namespace chimewood
