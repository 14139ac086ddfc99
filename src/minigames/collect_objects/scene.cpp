/*
 * Builds the orchard: six crates with progress bars, and the prefabs for the falling fruit and its
 * splash. A single table of fruit gives each kind its picture and colour, and its order fixes the
 * index that joins sprite, bar and mark in the manager's lists. Each crate also listens to its own
 * bar and lifts its heap as the bar fills, so the manager need not know about heaps.
 */
#include "minigames/collect_objects/collect_objects.h"

namespace chimewood {
namespace {

using kit::Hue;

struct Fruit {
    std::string_view picture;
    Hue hue;
};

// Each picture needs a second one whose name ends in "_heap", which the crate shows. A new fruit
// also means a change to `kBars`.
constexpr std::array<Fruit, 6> kFruit{{
    {"orchard/apple", Hue::Red},
    {"orchard/orange", Hue::Orange},
    {"orchard/banana", Hue::Yellow},
    {"orchard/pear", Hue::Green},
    {"orchard/blueberries", Hue::Blue},
    {"orchard/grapes", Hue::Purple},
}};

void buildSplash(Object& root) {
    root.layer = Layer::Effects;
    root.add<ParticleSystem>(ParticleStyle{
        .sprites = {sprite("effects/dot"), sprite("effects/sparkle")},
        .colors = {kWhite, kit::color(Hue::Yellow), kit::color(Hue::Orange)},
        .lifetime = {0.35f, 0.6f},
        .speed = {2, 4},
        .gravity = 6,
    });
}

void buildDrop(Object& root) {
    root.name = "Fruit";
    root.add<CircleCollider>(0.75f);
    auto& drop = root.add<DropObjCS>();
    // Left empty here, since the prefab serves all kinds; `setSprite` fills it in after each drop
    // is made.
    drop.sR = kit::picture(root, Sprite());
    drop.splash = buildSplash;
    // The sway is put on the picture's object and not on the root, which the fall moves and which
    // carries the collider.
    kit::sway(drop.sR->object(), 14, 1.8f);
}

/// A crate with its bar. The fruit on its sign is the mark, which gives way to a tick.
void addCrate(Object& row, CollectObjectManager& game, int kind) {
    const Fruit& fruit = kFruit.at(kind);
    Object& crate = row.addChild("Crate", kit::gridCell(kind, kFruit.size(), {2.02f, 0}));
    SpriteRenderer& heap = kit::picture(crate, fmt::format("{}_heap", fruit.picture));
    kit::picture(crate, "orchard/crate");

    Slider& bar = kit::progressBar(crate, {0.3f, -0.03f}, {1.1f, 0.34f}, fruit.hue);
    // Runs when the bar changes, so the heap stays at the crate's origin until the first tap. At
    // half full it moves to 0.16 + 0.21 = 0.37, and when full to 0.58.
    bar.onChanged.add({bar, [&bar, &pile = heap.object()] {
                           tween::moveLocal(pile, {0, 0.16f + 0.42f * bar.fraction()}, 0.3f).ease(Ease::OutBack);
                       }});

    constexpr Vec2 kSign{-0.56f, -0.03f};
    kit::picture(crate, kit::roundSprite(Hue::Green), kSign, uniform(0.62f));
    kit::picture(crate, "icons/tick", kSign, uniform(0.38f));
    // At 0.68 the disc is larger than the green round of 0.62, so it hides both that and the tick
    // until it shrinks. The fruit is its child and shrinks with it.
    Object& mark = kit::picture(crate, "ui/disc", kSign, uniform(0.68f)).object();
    kit::picture(mark, fruit.picture, {}, uniform(0.6f));

    // The three lists grow together, one entry per call. The calls must therefore run through the
    // kinds in order from 0, or a tap would fill another fruit's bar.
    game.DropList.push_back(sprite(fruit.picture));
    game.Sliders.emplace_back(bar);
    game.SliderMark.emplace_back(mark);
}

void buildContent(Object& root) {
    kit::backdrop(root, "orchard/backdrop", kit::Ambience::Leaves);

    auto& game = root.add<CollectObjectManager>();
    game.DropPrefab = buildDrop;
    game.pop = clip("sfx/pop");

    // Behind the falling fruit, so that none is hidden from the child.
    Object& crates = root.addChild("Crates", {0, -2.48f});
    crates.order = -1;
    for (int kind = 0; kind < std::ssize(kFruit); ++kind) addCrate(crates, game, kind);
}

}  // namespace

void buildCollectObjects(Object& root) {
    buildActivity(root, buildContent);
}

}  // namespace chimewood
