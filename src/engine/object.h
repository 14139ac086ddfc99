#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/list.h"
#include "engine/math.h"

namespace chimewood {

/// The coarse order of drawing and of hitting, back to front.
enum class Layer { Inherit, Backdrop, World, Ui, Effects, Hints, Popups, Cover, Overlay };

/// Whether an object and its descendants are painted on a sheet of their own, within which `Blend` masks work.
enum class Sheet {
    None,
    Fresh,
    /// The sheet is kept between frames: fast for many lines of which only the last one changes.
    Kept,
};

/// A node of the scene tree. World and UI share the tree, and both are measured in world units of 100 design pixels.
class Object final : public Entity {
public:
    std::string name;

    Vec2 localPosition;
    Vec2 scale{1, 1};
    /// Degrees, counter-clockwise.
    float rotation = 0;
    /// Degrees about the y axis, drawn as foreshortening.
    float turn = 0;
    /// The screen edges that the object keeps to when the window shows more than the canvas: {-1, 1} is the top left.
    Vec2 anchor;

    /// Multiplies the opacity of everything on and below the object.
    float alpha = 1;
    /// Things are sorted by layer, then by the sum of `order` from the root down, then parents first as they were made.
    Layer layer = Layer::Inherit;
    int order = 0;
    /// Nothing on or below the object is drawn or hit outside this box, given in the object's own space.
    std::optional<Rect> crop;
    Sheet sheet = Sheet::None;

    Vec2 position() const;
    /// Does nothing while a parent has a zero scale, since every place is then the same.
    void setPosition(Vec2 world);
    /// From the object's own space to its parent's, and to the world.
    Transform localTransform() const;
    Transform worldTransform() const;
    Vec2 toWorld(Vec2 local) const { return worldTransform().point(local); }
    Vec2 toLocal(Vec2 world) const { return worldTransform().source(world).value_or(Vec2{}); }

    void setActive(bool active);
    /// The object's own switch.
    bool isActive() const { return active_; }
    /// Alive, built, and active along with all of its parents.
    bool isActiveInScene() const { return activeInScene_; }

    Object& addChild(std::string childName, Vec2 at = {});
    /// The parent of a top-level object is its scene's root.
    Ref<Object> parent() const { return parent_; }
    /// Makes this the last child of another object. Its local values stay as they are.
    void setParent(Object& parent);
    List<Ref<Object>> children() const;
    Object& child(int index) const { return *children()[index]; }
    /// The first descendant of that name, active or not.
    Ref<Object> find(std::string_view descendantName) const;

    /// On an object that is already running, the component wakes before this returns.
    template <std::derived_from<Component> T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The object's first component of that type, or null.
    template <class T>
    Ref<T> get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// Every component of that type on and below the object, active or not, parents first.
    template <class T>
    List<Ref<T>> getAll() const {
        List<Ref<T>> found;
        visit([&](const Object& object) {
            for (const auto& component : object.components_) {
                if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
            }
        });
        return found;
    }

    /// The first of `getAll`, or null.
    template <class T>
    Ref<T> getBelow() const {
        const auto found = getAll<T>();
        return found.empty() ? nullptr : found.front();
    }

    /// The nearest component of that type on or above the object, or null.
    template <class T>
    Ref<T> getAbove() const {
        const Ref<T> own = get<T>();
        return own || !parent_ ? own : parent_->getAbove<T>();
    }

    /// Calls `visitor` for this object and every live descendant, parents first. It must not change the tree.
    void visit(const std::function<void(const Object&)>& visitor) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Below `scenes::overlay()`.
    bool isOverlay() const { return overlay_; }
    /// Whether a world point is inside every `crop` on and above the object.
    bool isUncropped(Vec2 world) const;
    bool isInFrontOf(const Object& other) const;

private:
    friend class DrawListBuilder;
    friend class Input;
    friend class Physics;
    friend class World;

    Component& attach(std::unique_ptr<Component> component);
    Object& adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> detach();
    /// Brings `activeInScene_` up to date from here down, then tells the components.
    void refresh();
    void updateActivity(std::vector<Component*>& changed);
    /// Calls back every live component, each under a guard of its own.
    void send(const std::function<void(Component&)>& callback);

    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint64_t siblingRank_ = 0;
    bool active_ = true;
    bool activeInScene_ = false;
    bool building_ = false;
    bool dying_ = false;
    bool overlay_ = false;
};

/// An object template: a function that fills an empty object. It holds no picture or sound until it is run.
using Prefab = std::function<void(Object&)>;

/// Builds a template in the active scene, or under `parent`, and wakes it. Its start comes later.
Object& instantiate(const Prefab& prefab);
Object& instantiate(const Prefab& prefab, Vec2 position);
Object& instantiate(const Prefab& prefab, Object& parent);

/// Ends an object and its descendants at once. Their memory stays valid until the frame's logic is over.
/// A null reference is ignored.
void destroy(Ref<Object> object);

}  // namespace chimewood
