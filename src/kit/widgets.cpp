/*
 * Builds the parts of the interface as small trees of child objects. The picture parts all go
 * through picture(), which hangs one child with a sprite renderer on the parent; buttons, popups
 * and bars add more children around it. Buttons and sliders change their looks through a stored
 * callback that refers to those children, so the children must live as long as it can run. Layout
 * is worked out once, while building.
 */
#include "kit/widgets.h"

namespace chimewood::kit {
namespace {

/// A slab's face is centred a little above its picture, because of the lip beneath it.
constexpr Vec2 kLipLift{0, 0.05f};

SpriteRenderer& addIcon(Object& face, std::string_view name, Vec2 at, float size) {
    SpriteRenderer& icon = picture(face, name, at, uniform(size));
    icon.object().name = "Icon";
    return icon;
}

/// The white rim and the dark bed that bars fill.
Object& addTrack(Object& parent, std::string name, Vec2 at, Vec2 size) {
    Object& track = parent.addChild(std::move(name), at);
    picture(track, "ui/pill", {}, size);
    // 0.09 less in each direction leaves a white rim 0.045 wide all round.
    picture(track, "ui/pill", {}, size - uniform(0.09f)).color = mix(kInk, kWhite, 0.25f);
    return track;
}

}  // namespace

SpriteRenderer& picture(Object& parent, std::string_view name, Vec2 at, Vec2 box) {
    return picture(parent, sprite(name), at, box);
}

SpriteRenderer& picture(Object& parent, const Sprite& shown, Vec2 at, Vec2 box) {
    // An empty sprite is allowed, for a picture that is chosen later. It has no name to lend the
    // child, which is then called "Picture".
    auto& renderer = parent.addChild(shown ? shown.shortName() : "Picture", at).add<SpriteRenderer>(shown);
    renderer.size = box;
    return renderer;
}

Text& label(Object& parent, std::string text, Vec2 at, float size, float maxWidth) {
    auto& words = parent.addChild("Label", at).add<Text>();
    words.text = std::move(text);
    words.size = size;
    words.outline = size > 0.6f ? 0.09f : 0.12f;
    words.outlineColor = kInk;
    words.maxWidth = maxWidth;
    return words;
}

Text& caption(Object& parent, std::string text, Vec2 at, float size, float wrapWidth) {
    Text& words = label(parent, std::move(text), at, size, wrapWidth);
    words.color = kInk;
    words.outline = 0;
    words.wrapWidth = wrapWidth;
    return words;
}

Sprite slabSprite(Hue hue) {
    return sprite(fmt::format("ui/slab/{}", name(hue)));
}

Sprite roundSprite(Hue hue) {
    return sprite(fmt::format("ui/round/{}", name(hue)));
}

SpriteRenderer& slab(Object& parent, Hue hue, Vec2 at, Vec2 size) {
    return picture(parent, slabSprite(hue), at, size);
}

SpriteRenderer& panel(Object& parent, Vec2 at, Vec2 size) {
    return picture(parent, "ui/panel", at, size);
}

SpriteRenderer& plate(Object& parent, Color tint, Vec2 at, Vec2 size) {
    SpriteRenderer& box = picture(parent, "ui/rounded", at, size);
    box.color = tint;
    return box;
}

SpriteRenderer& shadow(Object& parent, Vec2 at, float width) {
    return picture(parent, "ui/shadow", at, uniform(width));
}

Button& pictureButton(Object& parent, std::string name, const Sprite& shown, Vec2 at, Vec2 size, Action onClick) {
    Object& object = parent.addChild(std::move(name), at);
    SpriteRenderer& front = picture(object, shown, {}, size);
    front.object().name = "Face";

    // A zero size means the sprite's own size, so the area to press has to be measured from the
    // picture just made.
    auto& button = object.add<Button>(size == Vec2{} ? front.localBounds().size() : size);
    button.onClick.add(std::move(onClick));
    // Sets all three properties for every state, so nothing of the last state lingers. The face
    // alone moves and the button's own object stays put; icons and labels are children of the face
    // and sink with it.
    button.look = [&face = front.object()](Button::State state) {
        const bool pressed = state == Button::State::Pressed;
        face.localPosition.y = pressed ? -0.05f : 0;
        face.scale = uniform(pressed ? 0.95f : 1);
        face.alpha = state == Button::State::Disabled ? 0.45f : 1;
    };
    return button;
}

SpriteRenderer& face(const Button& button) {
    // Relies on the child name that pictureButton gives, so the button must come from there,
    // directly or not, and its face must keep that name.
    return *button.object().find("Face")->get<SpriteRenderer>();
}

Button& roundButton(Object& parent, std::string name, const ButtonStyle& style, Action onClick) {
    Button& button =
        pictureButton(parent, std::move(name), roundSprite(style.hue), style.at, style.size, std::move(onClick));
    Object& front = face(button).object();
    const Vec2 centre = kLipLift * style.size.y;
    if (!style.icon.empty()) addIcon(front, style.icon, centre, style.size.x * 0.6f);
    if (!style.text.empty()) {
        const Vec2 at = style.icon.empty() ? centre : Vec2{0, -style.size.y / 2 - 0.2f};
        label(front, style.text, at, style.icon.empty() ? style.size.y * 0.45f : 0.32f, style.size.x * 1.4f);
    }
    return button;
}

Button& slabButton(Object& parent, std::string name, const ButtonStyle& style, Action onClick) {
    Button& button =
        pictureButton(parent, std::move(name), slabSprite(style.hue), style.at, style.size, std::move(onClick));
    Object& front = face(button).object();
    const float iconSize = style.icon.empty() ? 0 : std::min(style.size.x, style.size.y) * 0.62f;
    // Leaves 0.22 free at each end. On a 4 by 1.2 button with both parts, the icon is 0.744 wide
    // and room is 3.56: the icon's centre is at (0.744 - 3.56) / 2 = -1.408, flush with the left
    // margin, and the text is centred on what remains, at 0.372, and shrinks to 2.742.
    const float room = style.size.x - 0.44f;
    if (!style.icon.empty()) {
        addIcon(front, style.icon, kLipLift + Vec2{style.text.empty() ? 0 : (iconSize - room) / 2, 0}, iconSize);
    }
    if (!style.text.empty()) {
        label(front, style.text, kLipLift + Vec2{iconSize / 2, 0}, style.size.y * 0.42f, room - iconSize * 1.1f);
    }
    return button;
}

Button& tile(Object& parent, std::string name, const ButtonStyle& style, Action onClick) {
    Button& button =
        pictureButton(parent, std::move(name), slabSprite(style.hue), style.at, style.size, std::move(onClick));
    Object& front = face(button).object();
    const bool titled = !style.text.empty();
    // A title needs the lower part of the tile, so the disc shrinks and moves up: on a 3 by 3 tile
    // it is 1.89 wide at y = 0.345, instead of 2.22 wide near the middle.
    const float disc = std::min(style.size.x, style.size.y) * (titled ? 0.63f : 0.74f);
    const Vec2 centre = titled ? Vec2{0, style.size.y * 0.115f} : kLipLift;
    picture(front, "ui/disc", centre, uniform(disc)).color = kWhite.withAlpha(0.85f);
    if (!style.icon.empty()) addIcon(front, style.icon, centre, disc * 0.86f);
    if (titled) label(front, style.text, {0, -style.size.y * 0.29f}, style.size.y * 0.135f, style.size.x - 0.36f);
    return button;
}

Fill& backing(Object& parent, float opacity) {
    // Large enough to cover the screen wherever its parent stands, and to hold a pointer that has left the window.
    constexpr Vec2 kEverywhere{400, 400};
    Object& object = parent.addChild("Backing");
    object.add<HitArea>(kEverywhere);
    auto& dim = object.add<Fill>(kEverywhere);
    dim.color = kInk.withAlpha(opacity);
    return dim;
}

PopupFrame popup(Object& root, Vec2 at, Vec2 size, std::string title, Hue hue) {
    root.layer = Layer::Popups;
    Fill& dim = backing(root);
    Object& board = panel(root, at, size).object();
    board.name = "Panel";
    if (!title.empty()) {
        const float width = size.x * 0.8f;
        SpriteRenderer& ribbon = picture(board, "ui/ribbon", {0, size.y / 2 - 0.08f}, {width, 1});
        ribbon.color = color(hue);
        label(ribbon.object(), std::move(title), kLipLift, 0.52f, width - 1.2f).object().name = "Title";
    }
    return {dim, board};
}

Slider& progressBar(Object& parent, Vec2 at, Vec2 size, Hue hue, float maxValue) {
    Object& track = addTrack(parent, "Bar", at, size);
    const Vec2 full = size - uniform(0.13f);
    SpriteRenderer& fill = picture(track, "ui/pill", {}, full);
    fill.color = color(hue);

    auto& bar = track.add<Slider>(size);
    bar.maxValue = maxValue;
    bar.look = [&fill, full](float fraction) {
        // The fill is never narrower than it is high, to keep the pill's ends round, so an empty
        // bar has to hide it. For a size of 4 by 0.6, full is 3.87 by 0.47; at one half the width
        // is 2.17 and x is -0.85, which keeps the left end at -1.935.
        fill.setEnabled(fraction > 0);
        fill.size.x = mix(full.y, full.x, fraction);
        fill.object().localPosition.x = (fill.size.x - full.x) / 2;
    };
    bar.look(0);
    return bar;
}

Slider& slider(Object& parent, Vec2 at, Vec2 size, Hue hue, float minValue, float maxValue) {
    constexpr Vec2 kKnob{0.7f, 0.73f};
    Slider& bar = progressBar(parent, at, size, hue, maxValue);
    bar.object().name = "Slider";
    bar.minValue = minValue;
    bar.interactable = true;
    bar.size.y = std::max(size.y, 0.8f);
    Object& knob = picture(bar.object(), roundSprite(hue), {}, kKnob).object();
    // showFill copies the present look before it is replaced, so the fill goes on working under
    // the knob. On a slider 5 wide the knob's centre runs from -2.325 to 2.325, and it overhangs
    // each end by a quarter of its width.
    bar.look = [&knob, showFill = bar.look, travel = size.x - kKnob.x / 2](float fraction) {
        showFill(fraction);
        knob.localPosition.x = (fraction - 0.5f) * travel;
    };
    return bar;
}

SegmentBar segmentBar(Object& parent, Vec2 at, Vec2 size, int count) {
    SegmentBar bar{addTrack(parent, "Progress", at, size), {}};
    // Keeps 0.1 free at each end of the row. With a width of 5 and 10 cells the pitch is 0.48, and
    // the centres run from -2.16 to 2.16.
    const float pitch = (size.x - 0.2f) / static_cast<float>(count);
    const Vec2 cell{pitch - 0.04f, size.y - 0.2f};
    for (int i = 0; i < count; ++i) {
        const Vec2 place = gridCell(i, count, {pitch, 0});
        picture(bar.object, "ui/pill", place, cell).color = kWhite.withAlpha(0.22f);
        SpriteRenderer& segment = picture(bar.object, "ui/pill", place, cell);
        segment.color = color(rainbow(i * kBrightHues / count));
        segment.setEnabled(false);
        bar.segments.emplace_back(segment.object());
    }
    return bar;
}

ScrollView& scrollView(Object& parent, std::string name, Vec2 at, Vec2 size, Axis axis) {
    return ScrollView::addTo(parent.addChild(std::move(name), at), size, axis);
}

Vec2 gridCell(int index, int columns, Vec2 pitch, Vec2 firstRow) {
    const int row = index / columns;
    // Counts columns from the middle: 0, 1, 2 of 3 become -1, 0, 1, and 4 columns run from -1.5 to
    // 1.5. A short last row is not centred but starts at the left. `columns` must not be zero.
    const float column = static_cast<float>(index % columns) - static_cast<float>(columns - 1) / 2;
    return firstRow + pitch * Vec2{column, static_cast<float>(-row)};
}

}  // namespace chimewood::kit
