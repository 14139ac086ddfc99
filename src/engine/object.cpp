/*
 * Keeps the scene tree: each object owns its children and components, while places, activity and
 * drawing order follow from the chain of parents. Transforms are worked out afresh at each call,
 * but activity is stored, so a switch or a move has to end in `refresh`. `adopt` sets the parent
 * and rank that the walks up the tree rely on. Building and destroying are handed to the world.
 */
#include "engine/object.h"

#include <algorithm>

#include "engine/fault.h"
#include "engine/internal/core.h"

namespace chimewood {

Transform Object::localTransform() const {
    const Vec2 across = rotation == 0 ? Vec2{1, 0} : direction(rotation);
    // The cosine narrows the x axis alone: a turn of 60 halves the width, and one of 180 mirrors
    // it.
    const float width = turn == 0 ? scale.x : scale.x * std::cos(radians(turn));
    const Vec2 shift = anchor == Vec2{} ? Vec2{} : anchor * core().viewport.margin();
    return {across * width, Vec2{-across.y, across.x} * scale.y, localPosition + shift};
}

Transform Object::worldTransform() const {
    return parent_ ? parent_->worldTransform() * localTransform() : localTransform();
}

Vec2 Object::position() const {
    return worldTransform().origin;
}

void Object::setPosition(Vec2 world) {
    const std::optional<Vec2> local = parent_ ? parent_->worldTransform().source(world) : world;
    // `localTransform` adds the anchor's shift again, so it is taken off here: with a shift of 2
    // under an unmoved parent, world x 5 is stored as 3.
    if (local) localPosition = *local - anchor * core().viewport.margin();
}

void Object::setActive(bool active) {
    active_ = active;
    refresh();
}

// The flags are settled for the whole branch before the first component is told, so its callback
// finds a consistent tree.
void Object::refresh() {
    std::vector<Component*> changed;
    updateActivity(changed);
    for (Component* component : changed) component->refresh();
}

void Object::updateActivity(std::vector<Component*>& changed) {
    // Needs a parent, whose own flag must already be right; hence the walk from the top down.
    const bool now = active_ && !building_ && !dying_ && parent_->activeInScene_;
    // An unchanged flag ends the walk, since the flags below depend on it and already agree.
    if (now == std::exchange(activeInScene_, now)) return;
    for (const auto& component : components_) changed.push_back(component.get());
    for (const auto& descendant : children_) descendant->updateActivity(changed);
}

Object& Object::addChild(std::string childName, Vec2 at) {
    Object& added = adopt(std::make_unique<Object>());
    added.name = std::move(childName);
    added.localPosition = at;
    // The new object is switched on and has no components to tell, so copying the flag does the
    // work of a refresh.
    added.activeInScene_ = activeInScene_;
    added.overlay_ = overlay_;
    return added;
}

Object& Object::adopt(std::unique_ptr<Object> child) {
    child->parent_ = this;
    // One past the last rank, not the count: once 0 has left 0, 1, 2, the next is 3, where the
    // count would repeat 2.
    child->siblingRank_ = children_.empty() ? 0 : children_.back()->siblingRank_ + 1;
    return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::detach() {
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Object::setParent(Object& parent) {
    if (dying_ || !isAlive()) return;
    // `detach` finishes before `adopt` picks a rank, so moving to the same parent makes the object
    // its last child.
    parent.adopt(detach());
    refresh();
}

List<Ref<Object>> Object::children() const {
    List<Ref<Object>> alive;
    for (const auto& candidate : children_) {
        if (candidate->isAlive()) alive.emplace_back(*candidate);
    }
    return alive;
}

Ref<Object> Object::find(std::string_view descendantName) const {
    for (const auto& candidate : children_) {
        if (!candidate->isAlive()) continue;
        if (candidate->name == descendantName) return *candidate;
        if (const Ref<Object> below = candidate->find(descendantName)) return below;
    }
    return nullptr;
}

void Object::visit(const std::function<void(const Object&)>& visitor) const {
    if (!isAlive()) return;
    visitor(*this);
    for (const auto& descendant : children_) descendant->visit(visitor);
}

Component& Object::attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    added.object_ = this;
    if (activeInScene_) added.refresh();
    return added;
}

void Object::send(const std::function<void(Component&)>& callback) {
    // A callback may attach components and so move the vector's storage. Indexing survives that,
    // and the fixed count leaves the newcomers out.
    for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
        Component& component = *components_[i];
        if (component.isLive()) guarded([&] { callback(component); });
    }
}

bool Object::isUncropped(Vec2 world) const {
    for (const Object* above = this; above; above = above->parent_) {
        if (above->crop && !above->worldTransform().bounds(*above->crop).contains(world)) return false;
    }
    return true;
}

// Compares the nearest layer that is set, then the summed order, then the ranks from the root
// down. A list that is the beginning of another sorts first, so {0, 2} lies behind its child {0,
// 2, 0}.
bool Object::isInFrontOf(const Object& other) const {
    const auto sortKey = [](const Object& object) {
        Layer inherited = Layer::Inherit;
        int sum = 0;
        std::vector<std::uint64_t> ranks;
        for (const Object* above = &object; above; above = above->parent_) {
            if (inherited == Layer::Inherit) inherited = above->layer;
            sum += above->order;
            ranks.insert(ranks.begin(), above->siblingRank_);
        }
        return std::tuple(inherited, sum, ranks);
    };
    return sortKey(*this) > sortKey(other);
}

Object& instantiate(const Prefab& prefab) {
    return instantiate(prefab, core().world.activeScene());
}

Object& instantiate(const Prefab& prefab, Vec2 position) {
    return core().world.instantiate(prefab, core().world.activeScene(), position);
}

Object& instantiate(const Prefab& prefab, Object& parent) {
    return core().world.instantiate(prefab, parent, std::nullopt);
}

void destroy(Ref<Object> object) {
    if (object) core().world.destroy(*object);
}

}  // namespace chimewood
