/*
 * Declares the owner of the scene tree, which queues work and carries it out at fixed points.
 * Components wait in `starting_`, move to `updating_` when started, and leave it when destroyed
 * objects are freed. Scene changes wait as requests until `changeScenes`.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scenes.h"

namespace chimewood {

/// The scene tree and the life of everything in it.
class World {
public:
    explicit World(SceneTable table);

    Object& root() { return root_; }
    Object& overlay() { return *overlay_; }
    // Needs a non-empty list, so it must not be called while a replace has cleared the old scenes
    // and not yet listed the new one.
    Object& activeScene() { return *scenes_.front(); }

    Object& instantiate(const Prefab& prefab, Object& parent, std::optional<Vec2> position);
    void destroy(Object& object);
    /// Ends every object, while the rest of the engine is still there for their callbacks.
    void destroyAll();
    void retain(Object& object) { object.setParent(*retained_); }

    void queueStart(Component& component) { starting_.emplace_back(component); }
    void runStarts();
    void runUpdates();
    void freeDestroyed();

    enum class Change { Replace, Add, Remove };
    bool hasScene(std::string_view name) const { return table_.contains(name); }
    void request(Change change, std::string_view name);
    std::shared_ptr<SceneLoad> loadInBackground(std::string_view name);
    void changeScenes();
    const std::string& activeName() const { return activeName_; }
    int loadedCount() const { return static_cast<int>(scenes_.size()); }

private:
    struct Request {
        Change change;
        std::string scene;
    };

    void requireScene(std::string_view name) const;
    void advanceBackgroundLoads();
    void apply(const Request& request);

    SceneTable table_;
    // Owns the whole tree; the raw pointers below point into it.
    Object root_;
    Object* retained_;
    Object* overlay_;
    /// The active scene comes first.
    std::vector<Object*> scenes_;
    std::string activeName_;

    std::vector<Ref<Component>> starting_;
    std::vector<Ref<Component>> updating_;
    // Already ended, but still owned by their parents until they are detached.
    std::vector<Object*> destroyed_;
    std::vector<Request> requests_;
    std::vector<std::weak_ptr<SceneLoad>> backgroundLoads_;
};

}  // namespace chimewood
