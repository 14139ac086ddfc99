#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/object.h"

namespace chimewood {

/// Each scene's name, and the function that fills its root.
using SceneTable = std::map<std::string, Prefab, std::less<>>;

/// A background load whose activation is held until `activate`. It is abandoned when its last handle goes.
class SceneLoad {
public:
    explicit SceneLoad(std::string scene) : scene_(std::move(scene)) {}

    /// 0.9 while the scene is ready and held, 1 once it has replaced the loaded scenes.
    float progress() const { return done_ ? 1 : ready_ ? 0.9f : 0; }
    bool isDone() const { return done_; }
    void activate() { released_ = true; }
    /// The scene will never activate.
    void abandon() { abandoned_ = true; }

private:
    friend class World;
    std::string scene_;
    bool ready_ = false;
    bool released_ = false;
    bool abandoned_ = false;
    bool done_ = false;
};

/// Scenes change after the frame's logic, never inside the caller. An unknown name is a fault.
namespace scenes {

bool exists(std::string_view name);

/// Replaces all loaded scenes. Retained objects stay.
void load(std::string_view name);
/// Adds a scene on top. The active scene stays the same.
void loadAdditive(std::string_view name);
[[nodiscard]] std::shared_ptr<SceneLoad> loadInBackground(std::string_view name);
/// Removes an added scene; does nothing if it is not loaded.
void unload(std::string_view name);

/// The scene of the last single load, in which new objects are made.
const std::string& activeName();
int loadedCount();

/// Keeps an object across scene loads.
void retain(Object& object);

/// The root of all scenes and retained objects, for searching: `scenes::all().getBelow<Game>()`.
Object& all();

/// The parent for views that are not the game's own. They lie above everything, take their presses before the game
/// sees them, keep running while the game is paused, outlive scene loads and are left out of screen captures.
Object& overlay();

}  // namespace scenes
}  // namespace chimewood
