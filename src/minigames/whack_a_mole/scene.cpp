/*
 * Builds the scene of the mole game: a backdrop, seven holes with an animal in each, the picture
 * for the win and the scoreboard. Each hole holds the kinds of animal as pairs of states in one
 * animator, so MoleObjCS changes the kind by playing another state. The scoreboard hands
 * WhackAMoleManager its segments, whose number is the score that wins, and its thumbnails, whose
 * number must match the kinds that have states.
 */
#include "minigames/whack_a_mole/whack_a_mole.h"

namespace chimewood {
namespace {

using kit::Hue;

constexpr int kKinds = 4;
constexpr int kHitsToWin = 12;

/// The back row first, so that the front row is drawn over it.
constexpr std::array<Vec2, 7> kHoles{{
    {-3.1f, 0},
    {0, 0},
    {3.1f, 0},
    {-4.65f, -2.25f},
    {-1.55f, -2.25f},
    {1.55f, -2.25f},
    {4.65f, -2.25f},
}};

// Both states begin with the pose, because the one before may have stopped in mid-lean or
// squashed. `kind` counts from 0 and the sprites from 1, so kind 0 uses idle1 and tickled1.
void addStates(Animator& animator, SpriteRenderer& look, int kind) {
    Object& body = look.object();
    const auto pose = [&look, &body](const Sprite& shown) {
        look.sprite = shown;
        body.rotation = 0;
        body.scale = uniform(1);
    };
    animator.addState(MoleObjCS::stateName(kind, false),
                      [pose, &body, shown = sprite(fmt::format("burrows/idle{}", kind + 1))](const Tween& timeline) {
                          pose(shown);
                          timeline.append(tween::rotate(body, 3, 0.5f).ease(Ease::InOutSine))
                              .append(tween::rotate(body, -3, 0.5f).ease(Ease::InOutSine))
                              .loops(kForever);
                      });
    animator.addState(MoleObjCS::stateName(kind, true),
                      [pose, &body, shown = sprite(fmt::format("burrows/tickled{}", kind + 1))](const Tween& timeline) {
                          pose(shown);
                          timeline.append(tween::scale(body, {1.15f, 0.8f}, 0.08f))
                              .append(tween::scale(body, {1, 1.08f}, 0.25f).ease(Ease::OutBack));
                          // The last lean, 0, leaves the body upright. Seven leans of 0.11 seconds
                          // after 0.33 of squash and stretch make about 1.1 seconds.
                          for (const float lean : {5, -5, 5, -5, 4, -4, 0}) {
                              timeline.append(tween::rotate(body, lean, 0.11f));
                          }
                      });
}

ParticleSystem& addGiggles(Object& hole) {
    Object& giggles = hole.addChild("Giggles", {0, 1.2f});
    giggles.layer = Layer::Effects;
    auto& particles = giggles.add<ParticleSystem>(ParticleStyle{
        .sprites = {sprite("effects/star"), sprite("effects/heart"), sprite("effects/note1")},
        .colors = {kit::color(Hue::Yellow), kit::color(Hue::Pink), kWhite},
        .size = {0.25f, 0.42f},
        .speed = {2.5f, 4},
        .direction = {0, 180},
        .gravity = 3,
        .drag = 1.5f,
    });
    particles.oneShot = false;
    return particles;
}

void addHole(Object& root, int index) {
    Object& place = root.addChild(fmt::format("Hole {}", index + 1), kHoles.at(index));
    // The box belongs to the hole and not to the animal, so a tap arrives even when the animal is
    // down, and YaxisTouchLimit has to sort it out. The animal climbs from -2.7 to -0.2 and can be
    // hit above -1.6, once it has risen more than 1.1.
    place.add<BoxCollider>(Rect{{-1.1f, -0.35f}, {1.1f, 1.9f}});
    auto& hole = place.add<MoleObjCS>();
    hole.inGroundPosition = {0, -2.7f};
    hole.OutSideGroundPosition = {0, -0.2f};
    hole.YaxisTouchLimit = -1.6f;
    hole.clip = clip(fmt::format("burrows/giggle{}", index + 1));
    hole.pS = addGiggles(place);

    // Later pictures are drawn over earlier ones, so the order of back, shaft and front puts the
    // animal inside the hole.
    kit::picture(place, "burrows/hole_back");
    // The animal is cut off where the front of the rim covers the cut.
    Object& shaft = place.addChild("Shaft");
    shaft.crop = Rect{{-1.3f, -0.32f}, {1.3f, 2.6f}};
    kit::picture(place, "burrows/hole_front");

    hole.Mole = shaft.addChild("Animal", hole.inGroundPosition);
    hole.animator = hole.Mole->add<Animator>();
    // The states turn and scale this child, while MoleObjCS moves its parent, so the two motions
    // do not disturb each other.
    SpriteRenderer& look = kit::picture(hole.Mole, Sprite());
    for (int kind = 0; kind < kKinds; ++kind) addStates(hole.animator, look, kind);
}

void addScoreboard(Object& root, WhackAMoleManager& game) {
    Object& board = root.addChild("Scoreboard");
    board.layer = Layer::Ui;
    board.anchor = {0, 1};
    game.prgsFillImgs = kit::segmentBar(board, {0.85f, 3.2f}, {4.3f, 0.54f}, kHitsToWin).segments;

    Object& sign = kit::picture(board, "burrows/sign", {-2.2f, 2.88f}).object();
    game.sRSelectedMole = kit::picture(sign, Sprite());
    // Scaled to nothing until changeTargets has chosen the first kind and makes it grow.
    game.sRSelectedMole->object().scale = {};
    for (int kind = 1; kind <= kKinds; ++kind) game.moleThumbs.push_back(sprite(fmt::format("burrows/thumb{}", kind)));
    kit::breathe(sign, 0.025f, 1.4f);
}

void buildContent(Object& root) {
    kit::backdrop(root, "burrows/backdrop", kit::Ambience::Leaves);

    auto& game = root.add<WhackAMoleManager>();
    game.WrongSound = clip("sfx/wrong1");
    for (int index = 0; index < std::ssize(kHoles); ++index) addHole(root, index);
    game.bguppar = kit::picture(root, "burrows/in_bloom");
    addScoreboard(root, game);
}

}  // namespace

void buildWhackAMole(Object& root) {
    buildActivity(root, buildContent);
}

}  // namespace chimewood
