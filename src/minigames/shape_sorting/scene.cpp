/*
 * Builds the sorting scene: the moving belt, the gauge, the four carts and the prefab for falling
 * things. One list of names fills both the animator's states and the sprites the carts show, so a
 * look number serves both. `buildThing` runs later, when the game makes a thing, and reads the
 * state names from the game. The gauge has one segment per match needed, and the game takes its
 * target from their number.
 */
#include "minigames/shape_sorting/shape_sorting.h"

namespace chimewood {
namespace {

using Game = ShapeSortScript;

constexpr int kMatchesToWin = 15;

void buildThing(Object& root) {
    root.name = "Thing";
    root.order = 1;
    root.scale = uniform(0.95f);
    root.add<CircleCollider>(1.05f).hasBody = true;

    auto& thing = root.add<ShapePrefabController>();
    thing.rightSFX = clip("shapes/sorted");
    thing.wrongSFX = clip("shapes/thrown");
    thing.footStepSFX = clip("shapes/footsteps");

    SpriteRenderer& look = kit::picture(root, Sprite());
    auto& animator = root.add<Animator>();
    for (const std::string& name : Game::Instance->animationClips) {
        // The state can be played after this loop has ended, so the name is copied. `look` refers
        // to a renderer that belongs to the thing itself.
        animator.addState(name, [&look, name](const Tween& timeline) {
            look.sprite = sprite("shapes/" + name);
            timeline.append(tween::rotate(look.object(), 7, 0.25f).ease(Ease::InOutSine))
                .append(tween::rotate(look.object(), -7, 0.25f).ease(Ease::InOutSine))
                .loops(kForever);
        });
    }
}

Object& addCart(Object& root, int index, const List<Sprite>& things) {
    Vec2 at = Game::kBoxPlaces.at(index);
    // The first cart stands in its place from the start. The others wait 4 units past the widest
    // view on their own side: a place at x = -4.72 starts at -(max.x + 4).
    if (index > 0) at.x = std::copysign(kWidestView.max.x + 4, at.x);
    Object& cart = root.addChild(fmt::format("Box {}", index), at);
    cart.add<SpriteRenderer>(sprite(fmt::format("shapes/cart_back{}", index + 1)));
    cart.add<BoxCollider>(Vec2{2.6f, 1.5f});
    cart.add<BoxControllerScript>().sprtShapesObj = things;

    constexpr int kSlots = BoxControllerScript::kSlots;
    // Children are found by number: the slots are 0 to 4, the front is 5 and the sign is 6, which
    // is `kIconChild`. A picture added before these would shift them.
    for (int slot = 0; slot < kSlots; ++slot) {
        kit::picture(cart, Sprite(), kit::gridCell(slot, kSlots, {0.57f, 0}, {0, 0.71f}), uniform(0.66f));
    }
    kit::picture(cart, fmt::format("shapes/cart_front{}", index + 1));
    kit::breathe(kit::picture(cart, Sprite(), {0, -0.22f}).object(), 0.03f);
    return cart;
}

void addMachinery(Object& scenery) {
    constexpr float kPitch = 1.1f;
    Object& belt = scenery.addChild("Belt", {Game::kFallX, 0});
    // Twelve treads lie from -5.5 to 6.6. After sliding down one pitch, a tread is where its lower
    // neighbour began, so the jump back on repeat does not show.
    for (int i = -5; i <= 6; ++i) kit::picture(belt, "shapes/tread", {0, kPitch * static_cast<float>(i)});
    tween::moveLocal(belt, {Game::kFallX, -kPitch}, 0.8f).ease(Ease::Linear).loops(kForever);

    kit::spin(kit::picture(scenery, "shapes/cog_big", {-1.95f, 0.95f}).object(), -30);
    kit::spin(kit::picture(scenery, "shapes/cog_small", {-1.8f, -0.02f}).object(), 30);
}

void addGauge(Object& root, Game& game) {
    constexpr Vec2 kAt{2.12f, -0.25f};
    const kit::SegmentBar gauge = kit::segmentBar(root, kAt, {4.5f, 0.58f}, kMatchesToWin);
    gauge.object.rotation = 90;
    game.prgsFillImgs = gauge.segments;
    kit::sway(kit::picture(root, "shapes/cup", kAt + Vec2{0, 2.58f}).object(), 10);
}

void buildContent(Object& root) {
    addMachinery(kit::backdrop(root, "shapes/backdrop", kit::Ambience::None));

    auto& game = root.add<Game>();
    game.prefbShape = buildThing;
    for (int shape = 1; shape <= game.maxNum; ++shape) {
        game.sprtBoxShape.push_back(sprite(fmt::format("shapes/sign{}", shape)));
    }
    List<Sprite> things;
    for (const Data& name : Data::load("shapes/things").items()) {
        game.animationClips.push_back(name.text());
        things.push_back(sprite("shapes/" + name.text()));
    }
    addGauge(root, game);
    for (int i = 0; i < std::ssize(Game::kBoxPlaces); ++i) game.boxes.emplace_back(addCart(root, i, things));
}

}  // namespace

void buildShapeSorting(Object& root) {
    buildActivity(root, buildContent);
}

}  // namespace chimewood
