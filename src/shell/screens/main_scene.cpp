/*
 * Builds the title screen: its scenery, two round targets and a musician who slides in. The
 * targets have no click actions of their own; MSmanager finds the collider under a tap and goes by
 * its object's name, while Springy only shows the press. For each member of the band there is an
 * animator state and a pair of positions, from which MSCharAnimCS takes one set.
 */
#include "core/core.h"
#include "kit/kit.h"
#include "shell/screens/main_screen.h"
#include "shell/screens/mascots.h"

namespace chimewood {
namespace {

/// Makes a collider sink and spring back like a button.
class Springy : public Component {
    void onPointerDown() override {
        // MSmanager::onUpdate makes the same test, so a press that it ignores does not spring
        // either.
        if (DataManager::instance->checkBackTouch()) return;
        object().scale = uniform(0.86f);
        tween::scale(object(), 1, 0.4f).ease(Ease::OutBack);
    }
};

/// Returns the face, for a caption.
Object& addRoundTarget(Object& target, kit::Hue hue, float width, std::string_view icon) {
    target.add<BoxCollider>(uniform(width));
    target.add<Springy>();
    // The face is a child so that its own breathing or swaying does not disturb the press, which
    // scales the target.
    Object& face = kit::picture(target, fmt::format("screens/round/{}", kit::name(hue)), {}, uniform(width)).object();
    kit::picture(face, icon, {0, width * 0.11f}, uniform(width * 0.5f));
    return face;
}

void addPlay(Object& root) {
    constexpr Vec2 kAt{0, -0.85f};
    SpriteRenderer& rays = kit::picture(root, "ui/rays", kAt, uniform(5.2f));
    rays.color = kWhite.withAlpha(0.7f);
    kit::spin(rays.object(), -12);
    // MSmanager compares this object name, not the label below, so renaming the object would leave
    // the button dead.
    Object& face = addRoundTarget(root.addChild("PLAY", kAt), kit::Hue::Red, 3, "screens/play");
    kit::label(face, "PLAY", {0, -0.68f}, 0.58f);
    kit::breathe(face, 0.04f, 1.1f);
}

void addMore(Object& root) {
    Object& more = root.addChild("MORE", {6, 3});
    more.anchor = {1, 1};
    Object& face = addRoundTarget(more, kit::Hue::Orange, 1.35f, "icons/more");
    kit::label(face, "MORE", {0, -0.4f}, 0.32f);
    kit::sway(face, 5, 1.8f);
}

void addCharacter(Object& root) {
    constexpr Vec2 kPlace{-3.9f, -2.6f};
    Object& stage = root.addChild("Character");
    auto& slide = stage.add<MSCharAnimCS>();
    slide.anim = stage.add<Animator>();
    slide.max = static_cast<int>(screens::kBand.size());

    for (int number = slide.min; const screens::Musician& musician : screens::kBand) {
        Object& player = screens::addMusician(stage, musician, {}, 1);
        player.setActive(false);
        slide.anim->addState(fmt::format("CharAnim_{}", number++), [&stage, &player](const Tween& timeline) {
            // The state hides every other child of the stage, so only players may be added there.
            for (Object& other : stage.children()) other.setActive(&other == &player);
            // Four hops of 0.4 seconds, each 0.15 lower than the last, take 1.6 seconds. They move
            // the player within the stage, so they add to the stage's slide.
            for (const float height : {0.6f, 0.45f, 0.3f, 0.15f}) {
                timeline.append(tween::moveLocal(player, {0, height}, 0.2f))
                    .append(tween::moveLocal(player, {}, 0.2f).ease(Ease::InQuad));
            }
        });
        // Starting 2 units beyond the left edge of the widest view keeps the character out of
        // sight at first.
        slide.outSidePos.push_back({kWidestView.min.x - 2, kPlace.y});
        slide.inSidePos.push_back(kPlace);
    }
}

}  // namespace

void buildMainScreen(Object& root) {
    addScreenView(root);
    auto& manager = root.addChild("Manager").add<MSmanager>();
    manager.titleSnd = clip("screens/title");
    manager.triumphSnd = clip("screens/triumph");
    manager.stringSnd = clip("screens/strings");

    kit::backdrop(root, "screens/glade", kit::Ambience::Clouds);
    screens::addChimeTree(root, {3.95f, -2.5f}, 0.86f);
    screens::addWordmark(root, {0, 1.8f}, 0.92f).anchor.y = 0.5f;
    addPlay(root);
    addMore(root);
    addCharacter(root);
}

}  // namespace chimewood
