#pragma once

#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/component.h"
#include "engine/math.h"

namespace chimewood {

class Painter;

/// How a graphic meets what is already on its `Sheet`.
enum class Blend {
    Normal,
    /// Shows only where the sheet has paint: a picture seen through a peep-hole.
    Inside,
    /// Rubs the sheet's paint away.
    Erase,
};

/// A component that is drawn. `setEnabled(false)` hides it.
class Graphic : public Component {
public:
    Color color = kWhite;
    Blend blend = Blend::Normal;

    virtual void paint(Painter& painter) const = 0;
};

/// A tinted picture, in the world or in the UI.
class SpriteRenderer : public Graphic {
public:
    explicit SpriteRenderer(Sprite shown = {}) : sprite(std::move(shown)) {}

    Sprite sprite;
    /// Zero keeps the sprite's own size. Otherwise a nine-slice sprite is stretched to this box, and any other is made
    /// as large as fits inside it.
    Vec2 size;
    bool flipX = false;

    /// What the picture covers, in the object's own space and in the world.
    Rect localBounds() const;
    Rect bounds() const;

    void paint(Painter& painter) const override;
};

/// A plain box of colour, such as the dimming behind a popup.
class Fill : public Graphic {
public:
    explicit Fill(Vec2 boxSize) : size(boxSize) {}

    Vec2 size;

    void paint(Painter& painter) const override;
};

enum class Align { Left, Centre, Right };

/// Outlined text, centred vertically on its object. Lengths are in world units.
class Text : public Graphic {
public:
    std::string text;
    float size = 0.4f;
    Color outlineColor = kBlack;
    /// As a share of `size`; zero for none.
    float outline = 0;
    Align align = Align::Centre;
    /// From one line to the next, as a share of `size`.
    float lineHeight = 1.15f;
    /// Lines break between words to stay within this width, unless it is zero.
    float wrapWidth = 0;
    /// The text shrinks to stay within this width, unless it is zero.
    float maxWidth = 0;

    void paint(Painter& painter) const override;
};

/// A smooth line with round ends and corners. A line that is given a single place is a dot.
class Line : public Graphic {
public:
    std::vector<Vec2> points;
    float width = 0.1f;
    /// Whether `points` and `width` are in the world or in the object's own space.
    bool inWorldSpace = true;

    void paint(Painter& painter) const override;
};

}  // namespace chimewood
