#pragma once

#include <variant>
#include <vector>

#include "engine/graphics.h"
#include "engine/object.h"

namespace chimewood {

struct DrawItem;

/// A picture stretched over a box, or a plain box when there is no picture.
struct Quad {
    const Sprite* sprite = nullptr;
    Rect box;
};

/// Items that are painted together on a sheet, which is then drawn as one.
struct SheetItems {
    Ref<const Object> owner;
    std::vector<DrawItem> items;
};

struct DrawItem {
    /// Pixels for each of the shape's units, along the axis that is stretched more.
    float magnification() const { return std::max(length(toScreen.xAxis), length(toScreen.yAxis)); }

    std::variant<Quad, const Text*, const Line*, SheetItems> shape;
    /// From the shape's space to pixels.
    Transform toScreen;
    Color color;
    Blend blend = Blend::Normal;
    /// In pixels.
    Rect crop;
    Layer layer = Layer::World;
    int order = 0;
};

/// One frame's picture, back to front. It points into the scene, so it must be drawn before the scene changes.
struct DrawList {
    Vec2 pixels;
    float pixelsPerUnit = 0;
    std::vector<DrawItem> items;
};

/// What a `Graphic` describes itself to.
class Painter {
public:
    Painter(std::vector<DrawItem>& items, const DrawItem& base, const Transform& worldToScreen)
        : items_(items), base_(base), worldToScreen_(worldToScreen) {}

    /// `within` takes the quad to the object's own space.
    void add(const Graphic& graphic, Quad quad, const Transform& within, Color color);
    void add(const Text& text);
    void add(const Line& line);

private:
    DrawItem& begin(const Graphic& graphic, Color color);

    std::vector<DrawItem>& items_;
    const DrawItem& base_;
    const Transform& worldToScreen_;
};

class Viewport;

/// Sorts everything visible below `root`.
DrawList buildDrawList(const Object& root, const Viewport& viewport, bool withOverlay);

}  // namespace chimewood
