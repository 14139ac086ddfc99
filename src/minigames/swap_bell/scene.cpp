/*
 * Builds the scene of the bell game: three bells at rest points three units apart, a thing beneath
 * each, and the way-points and sprites that SwapBellScript picks from. Bells and things are added
 * in the same order, so that one index names a bell, its first rest point and its thing. While the
 * game moves a bell, Grounding keeps its drawing order and its shadow in step.
 */
#include "minigames/swap_bell/swap_bell.h"

namespace chimewood {
namespace {

using Game = SwapBellScript;

constexpr float kGap = 3;
/// Behind every bell, however far back it goes.
constexpr int kThingOrder = -100;
constexpr int kShadowOrder = -101;

/// Gives a bell its depth: the lower on the screen the nearer, with a shadow that stays on the blanket when it rises.
class Grounding : public Component {
public:
    explicit Grounding(Object& shadow) : shadow_(shadow) {}

private:
    void onUpdate() override {
        const Vec2 at = object().localPosition;
        // A bell at rest, at y -0.63, gets order 12, and one at a lower way-point, at -1.7, gets
        // 34 and is drawn in front of it.
        object().order = static_cast<int>(-20 * at.y);
        shadow_->localPosition = {at.x, std::min(at.y, Game::kDownY) - 0.84f};
        // Lifted to 0.64, the bell is 1.27 above its rest, so the shadow shrinks to about 0.75 of
        // its size. Below the rest height the scale stays 1.
        shadow_->scale = uniform(1 - 0.2f * std::max(at.y - Game::kDownY, 0.0f));
    }

    Ref<Object> shadow_;
};

Object& addBell(Object& root, int index, Vec2 at) {
    Object& shadow = kit::shadow(root, at, 3.4f).object();
    shadow.order = kShadowOrder;

    Object& bell = kit::picture(root, "bells/bell", at).object();
    bell.name = fmt::format("Bell {}", index);
    bell.add<BoxCollider>(Vec2{2.3f, 2.6f}, Vec2{0, 0.3f});
    bell.add<BellControllerScript>().bellIndex = index;
    bell.add<Grounding>(shadow);

    auto& animator = bell.add<Animator>();
    animator.initialState = "Idle";
    animator.addState("Idle", [&bell](const Tween& timeline) {
        // One full sine wave per loop starts and ends at 0 degrees, so the endless loop shows no
        // jump.
        const auto rock = [&bell](float t) { bell.rotation = 2.5f * std::sin(radians(360 * t)); };
        timeline.append(tween::custom(bell, 1.4f, rock).ease(Ease::Linear)).loops(kForever);
    });
    return bell;
}

void buildContent(Object& root) {
    Object& garden = kit::backdrop(root, "bells/backdrop", kit::Ambience::SunnyDay);

    auto& game = root.add<Game>();
    game.bellsPosition = {{-kGap, Game::kDownY}, {0, Game::kDownY}, {kGap, Game::kDownY}};
    game.topBellsMovePos = {{-kGap / 2, 0.4f}, {kGap / 2, 0.4f}};
    game.bottomBellsMovePos = {{-kGap / 2, -1.7f}, {kGap / 2, -1.7f}};
    for (int i = 1; i <= Game::kPictures; ++i) game.sprtObj.push_back(sprite(fmt::format("bells/thing{}", i)));
    for (int i = 1; i <= 4; ++i) game.sprtAnimBell.push_back(sprite(fmt::format("bells/ring{}", i)));
    game.clipBell = clip("bells/start");
    game.clipBellRight = clip("bells/right");
    game.clipBellWrong = clip("bells/wrong");

    for (const float x : {-5.95f, 5.95f}) {
        kit::shadow(garden, {x, -1.52f}, 2).color.a = 0.55f;
        SpriteRenderer& tree = kit::picture(garden, "bells/tree", {x, -1.55f});
        tree.flipX = x > 0;
        game.treeObjects.emplace_back(tree.object());
    }
    for (int i = 0; i < game.bellsPosition.count(); ++i) {
        const Vec2 rest = game.bellsPosition[i];
        game.bells.emplace_back(addBell(root, i, rest));
        Object& thing = kit::picture(root, Sprite(), {rest.x, Game::kHiddenY}).object();
        thing.order = kThingOrder;
        game.hiddenObjects.emplace_back(thing);
    }
}

}  // namespace

void buildSwapBell(Object& root) {
    buildActivity(root, buildContent);
}

}  // namespace chimewood
