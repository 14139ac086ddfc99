#pragma once

#include <string>
#include <string_view>

#include "engine/engine.h"
#include "kit/palette.h"

/// The app's look, as things to put in a scene. Each function adds one child to `parent`, at a local position, and
/// leaves that child's scale at 1 for the game to animate.
namespace chimewood::kit {

/// A picture at its own size, or as large as fits in `box`.
SpriteRenderer& picture(Object& parent, std::string_view name, Vec2 at = {}, Vec2 box = {});
SpriteRenderer& picture(Object& parent, const Sprite& shown, Vec2 at = {}, Vec2 box = {});

/// White with an ink outline. It shrinks to `maxWidth`, unless that is zero.
Text& label(Object& parent, std::string text, Vec2 at, float size = 0.4f, float maxWidth = 0);
/// Plain ink, for cream panels. It wraps at `wrapWidth`, unless that is zero.
Text& caption(Object& parent, std::string text, Vec2 at, float size = 0.36f, float wrapWidth = 0);

/// The pictures of the two kinds of slab, for swapping on a face.
Sprite slabSprite(Hue hue);
Sprite roundSprite(Hue hue);

/// A chunky slab that answers no press.
SpriteRenderer& slab(Object& parent, Hue hue, Vec2 at, Vec2 size);
/// A cream panel with a white rim.
SpriteRenderer& panel(Object& parent, Vec2 at, Vec2 size);
/// A flat rounded box.
SpriteRenderer& plate(Object& parent, Color tint, Vec2 at, Vec2 size);
/// A soft shadow on the ground.
SpriteRenderer& shadow(Object& parent, Vec2 at, float width);

struct ButtonStyle {
    Vec2 at;
    Vec2 size{1.04f, 1.08f};
    Hue hue = Hue::Green;
    /// A picture's name; may be empty.
    std::string icon;
    std::string text;
};

/// Buttons sink when pressed and pale when not interactable. They play no sound of their own.
Button& roundButton(Object& parent, std::string name, const ButtonStyle& style, Action onClick);
/// A slab with the icon and the text side by side.
Button& slabButton(Object& parent, std::string name, const ButtonStyle& style, Action onClick);
/// A menu tile: the icon on a pale disc, the text beneath.
Button& tile(Object& parent, std::string name, const ButtonStyle& style, Action onClick);
/// A button with any picture for its face.
Button& pictureButton(Object& parent, std::string name, const Sprite& shown, Vec2 at, Vec2 size, Action onClick);

/// The part of a button that sinks. Swap its sprite, or add more to its object; the icon is its child "Icon".
SpriteRenderer& face(const Button& button);

/// Dims the whole screen and takes every UI hit on it.
Fill& backing(Object& parent, float opacity = 0.6f);

struct PopupFrame {
    Fill& backing;
    /// Holds the popup's contents, around its own centre.
    Object& panel;
};

/// Makes `root` a popup: a backing and a panel, with a ribbon over the top edge unless `title` is empty. The ribbon's
/// text is the panel's descendant "Title".
PopupFrame popup(Object& root, Vec2 at, Vec2 size, std::string title = {}, Hue hue = Hue::Purple);

/// A bar that fills from the left, from 0 to `maxValue`.
Slider& progressBar(Object& parent, Vec2 at, Vec2 size, Hue hue, float maxValue = 100);
/// The same with a knob to drag.
Slider& slider(Object& parent, Vec2 at, Vec2 size, Hue hue, float minValue, float maxValue);

struct SegmentBar {
    Object& object;
    /// From left to right. Each has a sprite renderer, which is off until the game lights it.
    List<Ref<Object>> segments;
};

/// A row of `count` empty places that light up one by one.
SegmentBar segmentBar(Object& parent, Vec2 at, Vec2 size, int count);

ScrollView& scrollView(Object& parent, std::string name, Vec2 at, Vec2 size, Axis axis);

/// The centre of cell `index` in rows of `columns`, filled from the top left, whose first row is centred on `firstRow`.
Vec2 gridCell(int index, int columns, Vec2 pitch, Vec2 firstRow = {});

}  // namespace chimewood::kit
