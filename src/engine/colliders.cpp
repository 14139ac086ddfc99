/*
 * Tests points and shapes against each other, with each shape reduced to closed paths. A point is
 * taken into the object's own space and tested there by the shape itself. Two shapes are compared
 * in the world instead, through their outlines, so different kinds need no code for each pairing.
 * Colliders register with the core when they wake, and `colliderAt` searches that register.
 */
#include "engine/colliders.h"

#include "engine/internal/core.h"

namespace chimewood {
namespace {

// Counts the edges that lie to the right of the point, and an odd count means inside. In a hole
// the count is even, so the point is outside.
bool encloses(const std::vector<Path>& paths, Vec2 point) {
    bool inside = false;
    for (const Path& path : paths) {
        for (std::size_t i = 0; i < path.size(); ++i) {
            const Vec2 a = path[i];
            const Vec2 b = path[(i + 1) % path.size()];
            // A level edge never straddles, so the division below cannot be by zero. For the edge
            // from (4, 0) to (4, 4) and the point (1, 2), the crossing is at x = 4, right of the
            // point, and flips the result.
            const bool straddles = (a.y > point.y) != (b.y > point.y);
            if (straddles && point.x < mix(a.x, b.x, (point.y - a.y) / (b.y - a.y))) inside = !inside;
        }
    }
    return inside;
}

bool edgesCross(const Path& first, const Path& second) {
    // Whether p and q lie on different sides of the line through a and b. Two edges cross when
    // each separates the ends of the other.
    const auto separates = [](Vec2 a, Vec2 b, Vec2 p, Vec2 q) {
        return (cross(b - a, p - a) > 0) != (cross(b - a, q - a) > 0);
    };
    for (std::size_t i = 0; i < first.size(); ++i) {
        const Vec2 a = first[i];
        const Vec2 b = first[(i + 1) % first.size()];
        for (std::size_t j = 0; j < second.size(); ++j) {
            const Vec2 p = second[j];
            const Vec2 q = second[(j + 1) % second.size()];
            if (separates(a, b, p, q) && separates(p, q, a, b)) return true;
        }
    }
    return false;
}

Rect boundsOf(const std::vector<Path>& paths) {
    std::optional<Rect> bounds;
    for (const Path& path : paths) {
        for (const Vec2 point : path) bounds = bounds ? bounds->including(point) : Rect{point, point};
    }
    return bounds.value_or(Rect{});
}

}  // namespace

void Collider::onWake() {
    core().colliders.add(*this);
}

bool Collider::contains(Vec2 world) const {
    const std::optional<Vec2> local = object().worldTransform().source(world);
    return local && containsLocal(*local) && object().isUncropped(world);
}

std::vector<Path> Collider::worldOutline() const {
    const Transform toWorld = object().worldTransform();
    std::vector<Path> paths = outline();
    for (Path& path : paths) {
        for (Vec2& point : path) point = toWorld.point(point);
    }
    return paths;
}

Rect Collider::bounds() const {
    return boundsOf(worldOutline());
}

bool Collider::overlaps(const Collider& other) const {
    const std::vector<Path> mine = worldOutline();
    const std::vector<Path> theirs = other.worldOutline();
    // Shapes whose bounds lie apart are ruled out before the costlier comparison of every pair of
    // edges.
    if (boundsOf(mine).intersection(boundsOf(theirs)).empty()) return false;
    for (const Path& own : mine) {
        for (const Path& their : theirs) {
            if (own.empty() || their.empty()) continue;
            // One point of each path is enough, because a path whose edges cross nothing lies
            // wholly inside or wholly outside. It is tested against all the other's paths, so a
            // shape that sits within a hole does not touch.
            if (encloses(theirs, own.front()) || encloses(mine, their.front()) || edgesCross(own, their)) return true;
        }
    }
    return false;
}

bool BoxCollider::containsLocal(Vec2 point) const {
    return Rect::around(offset, size).contains(point);
}

std::vector<Path> BoxCollider::outline() const {
    const Rect box = Rect::around(offset, size);
    return {{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}};
}

bool CircleCollider::containsLocal(Vec2 point) const {
    return distance(point, offset) <= radius;
}

std::vector<Path> CircleCollider::outline() const {
    Path rim;
    // 24 points stand for the circle in `overlaps` and `bounds`, while `containsLocal` uses the
    // exact radius. Between two points the outline runs slightly inside the circle, at about 0.991
    // of the radius.
    for (int degrees = 0; degrees < 360; degrees += 15)
        rim.push_back(offset + direction(static_cast<float>(degrees)) * radius);
    return {rim};
}

bool PolygonCollider::containsLocal(Vec2 point) const {
    return encloses(paths, point);
}

Ref<Collider> colliderAt(Vec2 world) {
    return core().colliders.topmostAt(world, false);
}

}  // namespace chimewood
