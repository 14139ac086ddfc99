/*
 * Turns boxes, nine-slices and lines into one list of triangles in screen pixels and hands it to
 * SDL in a single call. `begin` sets the colour and empties the lists; the shapes added after it
 * append vertices of that colour, and indices that count from the start of the shared list.
 * `pixelBounds` and `draw` only read what has gathered, so a mesh can be measured and drawn
 * repeatedly until the next `begin`.
 */
#include "desktop/render/mesh.h"

#include <array>

namespace chimewood::desktop {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

Vec2 stripAt(float pixelsFromRim) {
    // The half pixel aims at pixel centres: the rim falls on the middle of the strip's first
    // pixel, and one pixel inwards on the middle of the second.
    return {std::min((pixelsFromRim + 0.5f) / Mesh::kRimStripLength, 1.0f), 0.5f};
}

}  // namespace

void Mesh::begin(Color color) {
    const auto byte = [](float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
    // Premultiplied: red 1 at alpha 0.5 is stored as 128. The clamp keeps brighter colours from
    // wrapping round in a byte.
    color_ = {byte(color.r * color.a), byte(color.g * color.a), byte(color.b * color.a), byte(color.a)};
    vertices_.clear();
    indices_.clear();
}

int Mesh::addVertex(Vec2 position, Vec2 uv) {
    vertices_.push_back({{position.x, position.y}, color_, {uv.x, uv.y}});
    return static_cast<int>(vertices_.size()) - 1;
}

void Mesh::joinQuad(int a, int b, int c, int d) {
    indices_.insert(indices_.end(), {a, b, c, a, c, d});
}

void Mesh::addQuad(const Rect& box, const Transform& toScreen) {
    // The box's lowest y takes v = 1, the texture's last row, because y runs the other way in the
    // texture.
    const int first = addVertex(toScreen.point(box.min), {0, 1});
    addVertex(toScreen.point({box.max.x, box.min.y}), {1, 1});
    addVertex(toScreen.point(box.max), {1, 0});
    addVertex(toScreen.point({box.min.x, box.max.y}), {0, 0});
    joinQuad(first, first + 1, first + 2, first + 3);
}

void Mesh::addNineSlice(const Rect& box, const Picture& picture, float borderScale, const Transform& toScreen) {
    const std::array places{box.min, box.min + picture.borderMin * borderScale,
                            box.max - picture.borderMax * borderScale, box.max};
    const std::array sources{Vec2{}, picture.borderMin, picture.size - picture.borderMax, picture.size};
    const int first = static_cast<int>(vertices_.size());
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            addVertex(toScreen.point({places[column].x, places[row].y}),
                      {sources[column].x / picture.size.x, 1 - sources[row].y / picture.size.y});
            const int corner = first + row * 4 + column;
            // Each corner past the first row and column closes the cell before it: corner 5 joins
            // 0, 1, 5 and 4. Sixteen vertices thus serve nine quads.
            if (row > 0 && column > 0) joinQuad(corner - 5, corner - 4, corner, corner - 1);
        }
    }
}

void Mesh::addLine(std::span<const Vec2> points, float width, const Transform& toScreen) {
    // The extra half pixel centres the smoothed rim on the true edge: a width of 4 at scale 1
    // gives 2.5. `points` must hold at least one point, which alone draws a dot.
    const float radius = width * length(toScreen.xAxis) / 2 + 0.5f;
    Vec2 from = toScreen.point(points.front());
    addFan(from, {radius, 0}, kFullTurn);

    std::optional<Vec2> lastSide;
    for (const Vec2 point : points.subspan(1)) {
        const Vec2 to = toScreen.point(point);
        const float span = distance(from, to);
        // `from` stays put, so tiny steps add up until they count, and the division below never
        // meets a zero span.
        if (span < 0.25f) continue;
        const Vec2 side = Vec2{from.y - to.y, to.x - from.x} * (radius / span);
        if (lastSide) {
            // Fills the wedge that opens on the outside of the bend.
            const float bend = std::atan2(cross(*lastSide, side), dot(*lastSide, side));
            // The outside lies opposite the turn. Going from (1, 0) to (0, 1) bends by a positive
            // quarter turn, so the fan sweeps from (0, -radius) to (radius, 0).
            addFan(from, bend > 0 ? -*lastSide : *lastSide, bend);
        }
        const int spine = addVertex(from, stripAt(radius));
        addVertex(to, stripAt(radius));
        for (const Vec2 edge : {side, -side}) {
            const int rim = addVertex(to + edge, stripAt(0));
            addVertex(from + edge, stripAt(0));
            joinQuad(spine, spine + 1, rim, rim + 1);
        }
        lastSide = side;
        from = to;
    }
    // Turning backwards from the side passes through the line's direction, so this half disc
    // rounds the far end.
    if (lastSide) addFan(from, *lastSide, -kFullTurn / 2);
}

void Mesh::addFan(Vec2 centre, Vec2 spoke, float sweep) {
    const float radius = length(spoke);
    // Steps this fine keep each chord within a tenth of a pixel of the arc.
    const int steps = static_cast<int>(std::ceil(std::abs(sweep) / std::sqrt(0.8f / radius)));
    // A straight join has no sweep; going on would divide by zero.
    if (steps == 0) return;
    const Vec2 turn{std::cos(sweep / static_cast<float>(steps)), std::sin(sweep / static_cast<float>(steps))};
    const int hub = addVertex(centre, stripAt(radius));
    addVertex(centre + spoke, stripAt(0));
    for (int i = 0; i < steps; ++i) {
        // Rotates the spoke by one step, so sine and cosine are worked out once for the whole fan.
        spoke = {spoke.x * turn.x - spoke.y * turn.y, spoke.x * turn.y + spoke.y * turn.x};
        const int rim = addVertex(centre + spoke, stripAt(0));
        indices_.insert(indices_.end(), {hub, rim - 1, rim});
    }
}

Rect Mesh::pixelBounds() const {
    if (vertices_.empty()) return {};
    Rect box{{vertices_[0].position.x, vertices_[0].position.y}, {vertices_[0].position.x, vertices_[0].position.y}};
    for (const SDL_Vertex& vertex : vertices_) box = box.including({vertex.position.x, vertex.position.y});
    // Rounded outwards, so that partly covered pixels count: 1.2 to 3.1 becomes 1 to 4.
    return {{std::floor(box.min.x), std::floor(box.min.y)}, {std::ceil(box.max.x), std::ceil(box.max.y)}};
}

void Mesh::draw(SDL_Renderer& renderer, SDL_Texture* texture) const {
    SDL_RenderGeometry(&renderer, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

}  // namespace chimewood::desktop
