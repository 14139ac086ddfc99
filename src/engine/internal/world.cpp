/*
 * Owns the object tree and moves its objects through building, starting, updating and destruction.
 * Destroying runs the callbacks and ends the references at once, but the memory stays until
 * `freeDestroyed`, so code that is still running on a destroyed object keeps its footing. Scene
 * requests are likewise only queued, and `changeScenes` carries them out in order.
 */
#include "engine/internal/world.h"

#include "engine/fault.h"
#include "engine/internal/core.h"

namespace chimewood {

// The nameless first scene keeps `scenes_` from being empty before the first request is applied,
// which `activeScene` relies on.
World::World(SceneTable table) : table_(std::move(table)) {
    root_.layer = Layer::World;
    root_.activeInScene_ = true;
    retained_ = &root_.addChild("Retained");
    overlay_ = &root_.addChild("Overlay");
    overlay_->layer = Layer::Overlay;
    overlay_->overlay_ = true;
    scenes_.push_back(&root_.addChild(""));
}

Object& World::instantiate(const Prefab& prefab, Object& parent, std::optional<Vec2> position) {
    if (!prefab) fault("an empty template cannot be instantiated");
    Object& object = parent.addChild("");
    // The object stays inactive and marked as building until the prefab has run and the position
    // is set. Only then does `refresh` see it as finished.
    object.building_ = true;
    object.activeInScene_ = false;
    try {
        prefab(object);
    } catch (...) {
        destroy(object);
        throw;
    }
    if (position) object.setPosition(*position);
    object.building_ = false;
    object.refresh();
    return object;
}

void World::destroy(Object& object) {
    // This also keeps an object from entering `destroyed_` twice, and so from being detached
    // twice.
    if (object.dying_) return;
    object.dying_ = true;
    destroyed_.push_back(&object);
    object.refresh();

    // Every callback runs before any reference turns null, so that the parts of an object can still reach each other.
    for (const Ref<Component>& component : object.getAll<Component>()) {
        // Lowering `awake_` first lets `onDestroy` run once at most, even if a callback destroys
        // more. A component that never woke gets no call.
        if (component && std::exchange(component->awake_, false)) guarded([&] { component->onDestroy(); });
    }
    const auto end = [](const auto& self, Object& doomed) -> void {
        for (const auto& component : doomed.components_) component->endLife();
        for (const auto& child : doomed.children_) self(self, *child);
        doomed.endLife();
    };
    end(end, object);
}

// Scenes go first, so their callbacks can still reach retained and overlay objects.
void World::destroyAll() {
    for (Object* scene : scenes_) destroy(*scene);
    destroy(*retained_);
    destroy(*overlay_);
}

void World::runStarts() {
    // A start may create more that must start.
    while (!starting_.empty()) {
        for (const Ref<Component>& component : std::exchange(starting_, {})) {
            // A component that is not live leaves the queue without being marked as started, so it
            // can be queued again.
            if (!component || !component->live_ || std::exchange(component->started_, true)) continue;
            updating_.push_back(component);
            guarded([&] { component->onStart(); });
        }
    }
}

void World::runUpdates() {
    const Clock& clock = core().clock;
    // Starting adds to this list and freeing erases from it, so neither may run from inside an
    // `onUpdate`.
    for (const Ref<Component>& entry : updating_) {
        Component* component = entry.get();
        if (component && component->live_ && clock.runs(component->object().isOverlay())) {
            guarded([component] { component->onUpdate(); });
        }
    }
}

void World::freeDestroyed() {
    if (destroyed_.empty()) return;
    std::erase_if(updating_, [](const Ref<Component>& component) { return !component; });
    // All are detached before any is freed, since one may be the parent of another.
    std::vector<std::unique_ptr<Object>> detached;
    for (Object* object : std::exchange(destroyed_, {})) detached.push_back(object->detach());
}

void World::requireScene(std::string_view name) const {
    if (!hasScene(name)) fault("unknown scene \"" + std::string(name) + '"');
}

void World::request(Change change, std::string_view name) {
    requireScene(name);
    // Replacing ends all scenes anyway, which makes earlier requests pointless. Add A, Replace B,
    // Add C leaves B and C.
    if (change == Change::Replace) requests_.clear();
    requests_.push_back({change, std::string(name)});
}

std::shared_ptr<SceneLoad> World::loadInBackground(std::string_view name) {
    requireScene(name);
    auto load = std::make_shared<SceneLoad>(std::string(name));
    // Only a weak reference is kept, so dropping the handle gives up the load.
    backgroundLoads_.push_back(load);
    return load;
}

void World::advanceBackgroundLoads() {
    std::erase_if(backgroundLoads_, [this](const std::weak_ptr<SceneLoad>& handle) {
        const auto load = handle.lock();
        if (!load || load->abandoned_) return true;
        load->ready_ = true;
        load->done_ = load->released_;
        if (load->done_) request(Change::Replace, load->scene_);
        return load->done_;
    });
}

void World::changeScenes() {
    advanceBackgroundLoads();
    // Requests made while these are applied land in the emptied list and wait for the next call.
    for (const Request& request : std::exchange(requests_, {})) apply(request);
    runStarts();
    // Freeing comes last to include what the starts destroyed.
    freeDestroyed();
}

void World::apply(const Request& request) {
    if (request.change == Change::Remove) {
        // The search skips the active scene, which can only be replaced. A name that is not loaded
        // is ignored.
        const auto scene = std::find_if(scenes_.begin() + 1, scenes_.end(),
                                        [&](const Object* loaded) { return loaded->name == request.scene; });
        if (scene == scenes_.end()) return;
        destroy(**scene);
        scenes_.erase(scene);
        return;
    }
    if (request.change == Change::Replace) {
        for (Object* scene : scenes_) destroy(*scene);
        scenes_.clear();
        activeName_ = request.scene;
        core().viewport.fitCanvas();
    }
    instantiate(
        [&](Object& scene) {
            scene.name = request.scene;
            // Listed before its builder runs, so that after a replace `activeScene` already gives
            // the new scene.
            scenes_.push_back(&scene);
            // What was built before a fault stays, which may include the way out.
            guarded([&] { table_.at(request.scene)(scene); });
        },
        root_, std::nullopt);
}

}  // namespace chimewood
