/*
 * Forwards scene calls to the running engine's world, and is a fault without one. `load`,
 * `loadAdditive` and `unload` only file a request; `Runtime::frame` applies scene changes after
 * its logic, so a caller still sees the old scenes when they return.
 */
#include "engine/scenes.h"

#include "engine/internal/core.h"

namespace chimewood::scenes {

bool exists(std::string_view name) {
    return core().world.hasScene(name);
}

void load(std::string_view name) {
    core().world.request(World::Change::Replace, name);
}

void loadAdditive(std::string_view name) {
    core().world.request(World::Change::Add, name);
}

std::shared_ptr<SceneLoad> loadInBackground(std::string_view name) {
    return core().world.loadInBackground(name);
}

void unload(std::string_view name) {
    core().world.request(World::Change::Remove, name);
}

const std::string& activeName() {
    return core().world.activeName();
}

int loadedCount() {
    return core().world.loadedCount();
}

void retain(Object& object) {
    core().world.retain(object);
}

Object& all() {
    return core().world.root();
}

Object& overlay() {
    return core().world.overlay();
}

}  // namespace chimewood::scenes
