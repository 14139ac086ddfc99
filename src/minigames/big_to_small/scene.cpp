/*
 * Builds the toy shop: a shelf with twelve slots, a cart that rolls in and out, and the four
 * pieces that ride on it. One pass over the sizes, from big to small, makes a slot for each row, a
 * riding place, a ledge place and a piece, so the same index in the manager's lists means the same
 * size. Pictures start empty and at zero scale, and the silhouettes copy whatever sprite the slots
 * are given later.
 */
#include "minigames/big_to_small/big_to_small.h"

namespace chimewood {
namespace {

// A slot and its piece take their scale from the same entry. Neighbouring entries must differ by
// more than the swelling: 0.4 grows to 0.48, still under 0.57, and 0.77 grows to 0.924, still
// under 1.
struct Size {
    float scale;
    float shelfX;
    float cartX;
};

/// A slot swells by a fifth when it is filled, which must not make it the next size up.
constexpr std::array<Size, 4> kSizes{
    {{1, -5.3f, -0.42f}, {0.77f, -3.66f, 0.86f}, {0.57f, -2.33f, 2}, {0.4f, -1.26f, 2.8f}}};
/// The tops of the boards in the backdrop.
constexpr std::array kShelfY{0.82f, -0.98f, -2.78f};
constexpr Vec2 kLedge{3.33f, 0.38f};
constexpr Vec2 kCartStop{3.35f, -2.9f};
constexpr float kCartAway = 12.2f;

/// The shape of a slot's picture, which shows the child what belongs there.
class Silhouette : public SpriteRenderer {
public:
    explicit Silhouette(SpriteRenderer& picture) : picture_(picture) { color = kBlack.withAlpha(0.22f); }

private:
    // Copied at every update because the slot gets its sprite, and the offset that goes with it,
    // after the scene is built. The picture's scale is not copied, so the shape shows while the
    // picture itself is still at zero.
    void onUpdate() override {
        sprite = picture_->sprite;
        object().localPosition = picture_->object().localPosition;
    }

    Ref<SpriteRenderer> picture_;
};

/// Turns as far as the cart has rolled.
class Wheel : public Component {
public:
    explicit Wheel(float radius) : radius_(radius) {}

private:
    // Distance over radius is an angle in radians, and dividing by the radians in one degree gives
    // degrees. A wheel of radius 0.25 that moves 0.25 to the left turns by about 57.3. The angle
    // comes from the position, not from a running sum, so it cannot drift from the cart.
    void onUpdate() override { object().rotation = -object().position().x / radius_ / radians(1); }

    float radius_;
};

SortObjCS& addSortObject(Object& parent, std::string name, Vec2 at, float scale) {
    Object& root = parent.addChild(std::move(name), at);
    root.scale = uniform(scale);
    auto& thing = root.add<SortObjCS>();
    // The heart of a slot, so that a piece snaps in only when it is well over it. A piece's is fitted to its picture.
    thing.bC2d = root.add<BoxCollider>(uniform(0.6f), Vec2{0, 0.75f});
    thing.sr = kit::picture(root, Sprite());
    // At zero scale the picture is unseen until `actionScaleToOne` is called. Only the picture's
    // object is scaled, so the collider on the root keeps its size.
    thing.sr->object().scale = {};
    thing.scaleAudio = clip("toy_shop/pop");
    thing.bgMusicClip = clip("toy_shop/music");
    return thing;
}

SortObjCS& addSlot(Object& root, Vec2 at, float scale) {
    SortObjCS& slot = addSortObject(root, "Slot", at, scale);
    slot.ObjType = SortObjCS::kSlot;
    Object& shape = slot.object().addChild("Silhouette");
    shape.order = -1;
    shape.add<Silhouette>(slot.sr);
    return slot;
}

Animator& addCart(Object& root) {
    Object& cart = kit::picture(root, "toy_shop/train", {kCartAway, kCartStop.y}).object();
    cart.order = 1;
    const auto addWheel = [&cart](float x, float radius) {
        // The centre sits one radius above the cart's origin, so the wheel of 0.36 and those of
        // 0.25 stand on the same ground.
        kit::picture(cart, "toy_shop/wheel", {x, radius}, uniform(2.1f * radius)).object().add<Wheel>(radius);
    };
    addWheel(-1.82f, 0.36f);
    for (const float x : {-2.62f, -0.7f, 0.92f, 1.92f, 2.82f}) addWheel(x, 0.25f);
    cart.addChild("Steam", {-2.81f, 1.9f})
        .add<ParticleSystem>(ParticleStyle{.sprites = {sprite("effects/dot")},
                                           .burst = 0,
                                           .rate = 3,
                                           .duration = -1,
                                           .lifetime = {1, 1.4f},
                                           .size = {0.2f, 0.38f},
                                           .speed = {0.5f, 0.7f},
                                           .direction = {60, 85}});

    auto& animator = cart.add<Animator>();
    animator.addState("CartMoveIn", [&cart](const Tween& timeline) {
        // Leaving takes the cart to the far left, so each arrival first puts it back on the right.
        // Without this the second cart would come in from the wrong side.
        cart.localPosition.x = kCartAway;
        SoundHelperCS::instance->playSound(clip("toy_shop/whistle"));
        timeline.append(tween::moveLocal(cart, kCartStop, 1.5f));
    });
    animator.addState("CartMoveOut", [&cart](const Tween& timeline) {
        timeline.append(tween::moveLocal(cart, {-kCartAway, kCartStop.y}, 1.9f).ease(Ease::InQuad));
    });
    return animator;
}

void buildContent(Object& root) {
    using Game = BigToSmallGameManager;
    kit::backdrop(root, "toy_shop/backdrop", kit::Ambience::Sparkles);

    auto& game = root.add<Game>();
    for (int i = 1; i <= Game::kGroups * Game::kRows; ++i) {
        // The files count from 1 and the list from 0. With three rows to a group, thing8 is entry
        // 7, which is row 1 of group 2.
        game.Objsprites.push_back(sprite(fmt::format("toy_shop/thing{}", i)));
    }
    game.CharAudio = {clip("toy_shop/bear1"), clip("toy_shop/bear2"), clip("toy_shop/bear3")};
    game.cartAnimator = addCart(root);

    for (int i = 0; i < std::ssize(kSizes); ++i) {
        const Size& size = kSizes.at(i);
        for (int row = 0; row < Game::kRows; ++row) {
            game.row(row).emplace_back(addSlot(root, {size.shelfX, kShelfY.at(row)}, size.scale));
        }
        game.CartObjPos.push_back({size.cartX, 0.86f});
        game.DragObjPos.push_back(kit::gridCell(i, kSizes.size(), {1.58f, 0}, kLedge));
        // Pieces are children of the cart and so ride along with it, which is why the cart has to
        // be built before this loop. Their places here are in the cart's space, while those on the
        // ledge are in the world.
        SortObjCS& piece = addSortObject(game.cartAnimator->object(), "Piece", game.CartObjPos[i], size.scale);
        piece.bC2d->hasBody = true;
        game.DragObjs.emplace_back(piece);
    }
}

}  // namespace

void buildBigToSmall(Object& root) {
    buildActivity(root, buildContent);
}

}  // namespace chimewood
