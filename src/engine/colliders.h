#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace chimewood {

/// A closed outline.
using Path = std::vector<Vec2>;

/// A shape, in its object's own space, that takes presses and touches other shapes.
class Collider : public Component {
public:
    /// Contacts are reported, to both sides, for pairs of which at least one has a body.
    bool hasBody = false;

    /// False where the object is cropped or has a zero scale.
    bool contains(Vec2 world) const;
    bool overlaps(const Collider& other) const;
    /// In the world.
    Rect bounds() const;

protected:
    virtual bool containsLocal(Vec2 point) const = 0;
    virtual std::vector<Path> outline() const = 0;

    void onWake() final;

private:
    std::vector<Path> worldOutline() const;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 boxSize = {1, 1}, Vec2 centre = {}) : size(boxSize), offset(centre) {}
    explicit BoxCollider(const Rect& box) : BoxCollider(box.size(), box.centre()) {}

    Vec2 size;
    Vec2 offset;

private:
    bool containsLocal(Vec2 point) const override;
    std::vector<Path> outline() const override;
};

class CircleCollider : public Collider {
public:
    explicit CircleCollider(float circleRadius, Vec2 centre = {}) : radius(circleRadius), offset(centre) {}

    float radius;
    Vec2 offset;

private:
    bool containsLocal(Vec2 point) const override;
    std::vector<Path> outline() const override;
};

/// A path inside another one is a hole.
class PolygonCollider : public Collider {
public:
    explicit PolygonCollider(std::vector<Path> outlines) : paths(std::move(outlines)) {}

    std::vector<Path> paths;

private:
    bool containsLocal(Vec2 point) const override;
    std::vector<Path> outline() const override { return paths; }
};

/// The topmost live collider at a world point, or null.
Ref<Collider> colliderAt(Vec2 world);

}  // namespace chimewood
