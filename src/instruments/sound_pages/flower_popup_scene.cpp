/*
 * Builds the flower's objects under a page and ties them to its controller. Names and colours are
 * pushed in pairs from one data file, so both lists share an index. The canvas starts inactive,
 * and the petals are made before the hands, whose places are read from them.
 */
#include "instruments/sound_pages/flower_popup.h"

namespace chimewood {
namespace {

// The middle of the flower: the bed, the heart and the ring of petals are all placed about it.
constexpr Vec2 kHeart{0, -0.05f};

// A petal with `degrees` 0 stands straight above the heart, hence the 90. One turned by -72 lies
// in direction 18, with its centre 1.3 units from the heart.
SpriteRenderer& addPetal(Object& canvas, float degrees) {
    Object& petal = canvas.addChild("Petal", kHeart + direction(90 + degrees) * 1.3f);
    petal.rotation = degrees;
    petal.add<Button>(Vec2{1.5f, 1.8f}).onClick.add({petal.add<ColorPetalController>(), &ColorPetalController::pick});
    return petal.add<SpriteRenderer>(sprite("sound_pages/flower/petal"));
}

}  // namespace

void addFlowerPopup(Object& page) {
    Object& root = page.addChild("Flower");
    auto& flower = root.add<ColorControllerScript>();
    for (const Data& colour : Data::load("sound_pages/flower/colours").items()) {
        flower.strColorName.push_back(colour["name"].text());
        flower.colorList.push_back(Color::hex(colour["rgb"].integer()));
    }
    flower.audioLeaf = clip("sound_pages/flower/leaf");

    // Beneath the button bar, so that the child can still leave.
    Object& canvas = root.addChild("Canvas");
    canvas.layer = Layer::Ui;
    canvas.order = -10;
    canvas.setActive(false);
    flower.petalsCanvas = canvas;

    kit::backing(canvas, 0.5f);
    kit::picture(canvas, "sound_pages/flower/bed", kHeart);
    flower.colorNameText =
        kit::label(kit::slab(canvas, kit::Hue::Cream, {0, 2.86f}, {3.4f, 1.16f}).object(), "", {0, 0.05f}, 0.74f);
    // Five steps of 72 degrees close the circle, from -72 to -360, so the last petal is the top
    // one. The step suits a total of five, and the hands below need at least four petals.
    for (int i = 0; i < flower.totalPetals; ++i)
        flower.petalimages.emplace_back(addPetal(canvas, -72.0f * static_cast<float>(i + 1)));
    kit::sway(kit::picture(canvas, "sound_pages/flower/heart", kHeart).object(), 6);

    // A left hand, across the flower from the hint's right hand.
    flower.hand = kit::picture(canvas, "hints/hand", flower.petalimages[3]->object().localPosition);
    flower.hand->flipX = true;
    // Petal 1 is turned by -144 and lies in direction -54, at the lower right. Petal 3, turned by
    // -288, lies at the upper left.
    flower.hand2 = kit::picture(canvas, "hints/hand", flower.petalimages[1]->object().localPosition);
}

}  // namespace chimewood
