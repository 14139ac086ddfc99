/*
 * Loads a character's wardrobe and builds the layered doll that wears it. addDoll makes two nested
 * hinges, body and head, hangs one sprite layer after another on them and hands the wearers to the
 * screen. BackPieces then reads the wearers on every update and shows the matching pieces behind
 * the body, so code that changes a wearer's sprite need not deal with them.
 */
#include "creative/dress_up/doll.h"

#include <algorithm>

#include "kit/kit.h"

namespace chimewood::dress_up {
namespace {

constexpr Vec2 kNeck{0, 0.45f}, kSoles{0, -2.75f};

/// Keeps the pieces that lie behind the body in step with the wearers in front of it.
class BackPieces : public Component {
public:
    BackPieces(DressUpScreen& screen, Wardrobe wardrobe) : screen_(screen), wardrobe_(std::move(wardrobe)) {}

    Ref<SpriteRenderer> hairBack, hairTop, dressBack;

private:
    void onStart() override { onUpdate(); }

    void onUpdate() override {
        const Item hair = worn(DressUpScreen::kHair);
        hairBack->sprite = hair.back;
        // A covering cap takes away the top of the hair, while the back of it stays.
        hairTop->sprite = worn(DressUpScreen::kCap).covers ? Sprite{} : hair.top;
        dressBack->sprite = worn(DressUpScreen::kDress).back;
    }

    Item worn(int kind) const {
        const SpriteRenderer& wearer = *screen_->category(kind).wearer;
        // The wearer holds just a sprite, so the item is found again by its picture. A hidden
        // wearer or a sprite that is not in the list gives an empty item, which clears the pieces
        // behind.
        const auto found = std::ranges::find(wardrobe_[kind], wearer.sprite, &Item::picture);
        return wearer.isEnabled() && found != wardrobe_[kind].end() ? *found : Item{};
    }

    Ref<DressUpScreen> screen_;
    Wardrobe wardrobe_;
};

/// A space with its parent's coordinates, whose own parent turns and swells about `pivot`.
Object& addHinged(Object& parent, std::string name, Vec2 pivot) {
    // The two offsets cancel out: for a pivot at (0, -2.75) the inner object is put at (0, 2.75),
    // so a child's position still counts from the parent's origin.
    return parent.addChild(std::move(name), pivot).addChild("Pieces", Vec2{} - pivot);
}

Item loadItem(const Data& entry) {
    // A missing picture becomes an empty sprite. For "covers" the key's presence alone counts, not
    // its value.
    const auto pictureOf = [&](std::string_view key) { return entry.has(key) ? sprite(entry[key].text()) : Sprite{}; };
    return {.picture = pictureOf("picture"),
            .thumb = pictureOf("thumb"),
            .back = pictureOf("back"),
            .top = pictureOf("top"),
            .covers = entry.has("covers"),
            .sound = entry.has("sound") ? clip(entry["sound"].text()) : Clip{}};
}

}  // namespace

Wardrobe loadWardrobe(const std::string& who) {
    Wardrobe wardrobe;
    for (const Data& category : Data::load("dress_up/" + who + "/wardrobe").items()) {
        // Each category gets its own list in the order of the data, which must therefore match the
        // kind numbers that BackPieces uses as indices.
        std::ranges::transform(category.items(), std::back_inserter(wardrobe.emplace_back()), loadItem);
    }
    return wardrobe;
}

void addDoll(DressUpScreen& screen, const std::string& who, const Wardrobe& wardrobe, Vec2 at) {
    Object& doll = screen.object().addChild("Doll");
    doll.layer = Layer::World;
    kit::shadow(doll, at + kSoles + Vec2{0, 0.04f}, 2.6f);
    Object& body = addHinged(doll, "Body", at + kSoles);
    // Nested in the body, so that the head moves with the breathing as well as swaying about the
    // neck.
    Object& head = addHinged(body, "Head", at + kNeck);
    // Acts on the hinge, the parent of "Pieces", because that is the object that sits at the
    // pivot.
    kit::breathe(*body.parent(), 0.006f, 3.2f);
    kit::sway(*head.parent(), 1.6f, 4.4f);

    // From back to front.
    int order = 0;
    // The order of the calls is the order of drawing, counted from 1, so layers of the body and
    // the head can alternate. A new layer must be added at its place in the sequence.
    const auto addLayer = [&](Object& on, std::string name, Sprite shown = {}) -> SpriteRenderer& {
        Object& layer = on.addChild(std::move(name), at);
        layer.order = ++order;
        return layer.add<SpriteRenderer>(std::move(shown));
    };
    const auto own = [&](std::string_view part) { return sprite(fmt::format("dress_up/{}/{}", who, part)); };

    auto& behind = doll.add<BackPieces>(screen, wardrobe);
    behind.dressBack = addLayer(body, "Back of dress");
    behind.hairBack = addLayer(head, "Back of hair");
    behind.hairTop = addLayer(head, "Top of hair");
    addLayer(body, "Figure", own("figure"));
    screen.shoesObj = addLayer(body, "Shoes");
    screen.dressObj = addLayer(body, "Dress");
    addLayer(head, "Face", own("head"));
    screen.mouthClose = addLayer(head, "Mouth", own("restingMouth"));
    screen.EyeBlink = addLayer(head, "Eyelids", own("eyelids"));
    screen.hairObj = addLayer(head, "Hair");
    screen.sunglassObj = addLayer(head, "Sunglasses");
    screen.capObj = addLayer(head, "Cap");
    screen.instrumentObj = addLayer(body, "Instrument");
    addLayer(body, "Hands", own("hands"));
}

}  // namespace chimewood::dress_up
