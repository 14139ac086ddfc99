/*
 * Flattens the tree of objects into one sorted list of things to draw. `DrawListBuilder` walks
 * from parent to child, passing down by value a `DrawItem` that gathers transform, alpha, order,
 * layer and crop. At each object a `Painter` copies that state for the shapes its live graphics
 * add. Sorting follows the walk, once for the frame and once for each sheet.
 */
#include "engine/draw_list.h"

#include <algorithm>

#include "engine/view.h"

namespace chimewood {

DrawItem& Painter::begin(const Graphic& graphic, Color color) {
    DrawItem& item = items_.emplace_back(base_);
    // Only the alpha is inherited: 0.5 on the graphic under 0.5 from its objects gives 0.25.
    item.color = color.withAlpha(color.a * base_.color.a);
    item.blend = graphic.blend;
    return item;
}

void Painter::add(const Graphic& graphic, Quad quad, const Transform& within, Color color) {
    const Transform toScreen = base_.toScreen * within;
    // Tested before `begin`, which would already have appended an item.
    if (color.a <= 0 || toScreen.bounds(quad.box).intersection(base_.crop).empty()) return;
    DrawItem& item = begin(graphic, color);
    item.shape = quad;
    item.toScreen = toScreen;
}

void Painter::add(const Text& text) {
    begin(text, text.color).shape = &text;
}

void Painter::add(const Line& line) {
    DrawItem& item = begin(line, line.color);
    item.shape = &line;
    // The points are in world space already, so the object's own transform is left out.
    if (line.inWorldSpace) item.toScreen = worldToScreen_;
}

class DrawListBuilder {
public:
    DrawListBuilder(const Transform& worldToScreen, bool withOverlay)
        : worldToScreen_(worldToScreen), withOverlay_(withOverlay) {}

    /// `state` is what the object inherits from its parent.
    void add(const Object& object, DrawItem state, std::vector<DrawItem>& items) const {
        // Returning here skips the children as well.
        if (!object.isActiveInScene() || object.alpha <= 0 || (object.isOverlay() && !withOverlay_)) return;
        state.toScreen = state.toScreen * object.localTransform();
        if (state.toScreen.isFlat()) return;
        state.color.a *= object.alpha;
        // Orders add up: a child of -1 under a parent of 10 sorts at 9.
        state.order += object.order;
        if (object.layer != Layer::Inherit) state.layer = object.layer;
        if (object.crop) state.crop = state.crop.intersection(state.toScreen.bounds(*object.crop));

        if (object.sheet == Sheet::None) {
            addContents(object, state, items);
            return;
        }
        SheetItems sheet{object, {}};
        DrawItem onSheet = state;
        // The sheet fades as a whole, through the alpha kept in `state`. Leaving it in the items
        // too would apply it twice, turning 0.5 into 0.25.
        onSheet.color.a = 1;
        addContents(object, onSheet, sheet.items);
        // Sorted apart, so orders inside the sheet rank only against each other; the sheet itself
        // is placed by the order in `state`.
        sort(sheet.items);
        state.shape = std::move(sheet);
        items.push_back(std::move(state));
    }

    static void sort(std::vector<DrawItem>& items) {
        // Stable, so items equal in layer and order keep the order of the walk: an object's
        // graphics, then its children.
        std::ranges::stable_sort(items, {}, [](const DrawItem& item) { return std::pair(item.layer, item.order); });
    }

private:
    void addContents(const Object& object, const DrawItem& state, std::vector<DrawItem>& items) const {
        Painter painter(items, state, worldToScreen_);
        for (const auto& component : object.components_) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (graphic && graphic->isLive()) graphic->paint(painter);
        }
        for (const auto& child : object.children_) add(*child, state, items);
    }

    Transform worldToScreen_;
    bool withOverlay_;
};

DrawList buildDrawList(const Object& root, const Viewport& viewport, bool withOverlay) {
    const Transform toScreen = viewport.toScreen();
    DrawList list{viewport.pixels(), toScreen.xAxis.x, {}};
    DrawListBuilder(toScreen, withOverlay)
        .add(root, {.toScreen = toScreen, .crop = toScreen.bounds(viewport.view())}, list.items);
    DrawListBuilder::sort(list.items);
    return list;
}

}  // namespace chimewood
