/*
 * Works out the area a picture covers and adds each kind of graphic to the painter, leaving out
 * renderers without a sprite, empty texts and lines without points.
 */
#include "engine/graphics.h"

#include "engine/draw_list.h"

namespace chimewood {

Rect SpriteRenderer::localBounds() const {
    if (!sprite) return {};
    Vec2 shown = sprite->size;
    // The smaller ratio wins: a 2 by 1 sprite in a 3 by 3 box is scaled by 1.5, to 3 by 1.5.
    if (size != Vec2{}) shown = sprite->isNineSlice() ? size : shown * std::min(size.x / shown.x, size.y / shown.y);
    const Vec2 corner = -(shown * sprite->pivot);
    return {corner, corner + shown};
}

Rect SpriteRenderer::bounds() const {
    // Mirrors about the object's origin, where the pivot lies, with the same transform as `paint`.
    return (object().worldTransform() * Transform{.xAxis = {flipX ? -1.0f : 1.0f, 0}}).bounds(localBounds());
}

void SpriteRenderer::paint(Painter& painter) const {
    if (sprite) painter.add(*this, Quad{&sprite, localBounds()}, {.xAxis = {flipX ? -1.0f : 1.0f, 0}}, color);
}

void Fill::paint(Painter& painter) const {
    painter.add(*this, Quad{nullptr, Rect::around({}, size)}, {}, color);
}

void Text::paint(Painter& painter) const {
    if (!text.empty()) painter.add(*this);
}

void Line::paint(Painter& painter) const {
    if (!points.empty()) painter.add(*this);
}

}  // namespace chimewood
