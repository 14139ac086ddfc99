/*
 * Assembles the moving figures of the menus from separate pictures. The tree, the wordmark and the
 * musicians each have an outer object for place and scale, with the endless motion on objects
 * inside it, so a caller can move the whole without disturbing the dance. The loops of the
 * wordmark and the musicians are measured in beats, which keeps their tempo that of the music.
 */
#include "shell/screens/mascots.h"

#include "kit/kit.h"

namespace chimewood::screens {
namespace {

/// The length of one beat of the main music.
constexpr float kBeat = 60.0f / 112;

Object& addScaled(Object& parent, std::string name, Vec2 at, float scale) {
    Object& object = parent.addChild(std::move(name), at);
    object.scale = uniform(scale);
    return object;
}

void addRisingNotes(Object& parent, Vec2 at, Vec2 area, float rate) {
    parent.addChild("Notes", at)
        .add<ParticleSystem>(ParticleStyle{.sprites = {sprite("logo/note")},
                                           .colors = kit::brightColors(),
                                           .burst = 1,
                                           .rate = rate,
                                           .duration = -1,
                                           .area = area,
                                           .lifetime = {2, 2.8f},
                                           .size = {0.4f, 0.6f},
                                           .speed = {0.6f, 0.9f},
                                           .direction = {50, 130},
                                           .spin = {-20, 20}});
}

/// Swings from one side to the other in each `stroke` seconds.
void keepTime(Object& limb, float degrees, float stroke) {
    // Starting at one extreme makes the yoyo run evenly to both sides. There and back takes two
    // strokes, so a stroke of half a beat returns on each beat.
    limb.rotation = -degrees;
    tween::rotate(limb, degrees, stroke).ease(Ease::InOutSine).loops(kForever, Loop::Yoyo);
}

}  // namespace

Object& addChimeTree(Object& parent, Vec2 foot, float scale) {
    Object& tree = addScaled(parent, "ChimeTree", foot, scale);
    kit::shadow(tree, {}, 2.6f);
    addRisingNotes(tree, {0, 2.4f}, {5, 0.6f}, 1.4f);
    // The shadow and the notes were added to the tree itself, so they stay still while the trunk
    // and chimes sway.
    Object& swaying = kit::sway(tree.addChild("Swaying"), 1.2f, 4);
    constexpr std::array kChimeX{-1.8f, -1.28f, -0.76f, 0.76f, 1.28f, 1.8f};
    for (int i = 0; const float x : kChimeX) {
        kit::sway(kit::picture(swaying, fmt::format("logo/chime/{}", i++), {x, 1.82f}).object(), 6, 1.7f);
    }
    kit::picture(swaying, "logo/tree");
    return tree;
}

Object& addWordmark(Object& parent, Vec2 baseline, float scale) {
    constexpr int kLetters = 9;
    constexpr float kOverlap = 0.14f;
    Object& word = addScaled(parent, "Wordmark", baseline, scale);
    // The right edge of the word so far. Starting at kOverlap cancels the overlap for the first
    // letter, whose left edge thus falls at 0.
    float width = kOverlap;
    for (int i = 0; i < kLetters; ++i) {
        Object& letter = word.addChild("Letter");
        Object& dancing = letter.addChild("Dancing");
        kit::picture(dancing, fmt::format("logo/rim/{}", i));
        SpriteRenderer& face = kit::picture(dancing, fmt::format("logo/letter/{}", i));
        face.object().order = 1;

        const Rect box = face.localBounds();
        // Places the letter by its visible edge. With a width of 1 and a box from -0.5 to 0.5, x
        // is 1 - 0.14 + 0.5 = 1.36, and the new width is 1.86.
        letter.localPosition.x = width - kOverlap - box.min.x;
        width = letter.localPosition.x + box.max.x;
        const auto wave = [&dancing, i](float t) {
            // Each letter lags 50 degrees behind the one to its left, so the wave runs rightwards.
            // The pose is the same at t = 0 and t = 1, so the loop has no jump.
            const float angle = radians(360 * t - 50.0f * static_cast<float>(i));
            dancing.localPosition.y = 0.06f * std::sin(angle);
            dancing.rotation = 2 * std::cos(angle);
        };
        tween::custom(dancing, 4 * kBeat, wave).ease(Ease::Linear).loops(kForever);
    }
    // The full width is known only now; half of it is taken off to centre the word.
    for (Object& letter : word.children()) letter.localPosition.x -= width / 2;
    return word;
}

Object& addMusician(Object& parent, const Musician& musician, Vec2 foot, float scale) {
    Object& player = addScaled(parent, std::string(musician.name), foot, scale);
    kit::shadow(player, {}, 2.5f);
    addRisingNotes(player, {0, 2.2f}, {3, 0.4f}, 0.8f);

    Object& dancing = player.addChild("Dancing");
    const auto addPiece = [&](std::string_view piece, Vec2 joint) -> Object& {
        return kit::picture(dancing, fmt::format("band/{}/{}", musician.name, piece), joint).object();
    };
    addPiece("body", {});
    addPiece("instrument", {0, 1.3f});
    keepTime(addPiece("left_arm", {-0.6f, 1.56f}), musician.leftSwing, kBeat / 2);
    keepTime(addPiece("right_arm", {0.6f, 1.56f}), musician.rightSwing, kBeat / 2);
    keepTime(addPiece("head", {0, 1.86f}), 5, 2 * kBeat);
    kit::sway(dancing, 2.5f, 4 * kBeat);
    // The figure dips, a little wider and lower, and rises again in half a beat each way, which
    // makes one dip a beat.
    tween::scale(dancing, {1.02f, 0.965f}, kBeat / 2).ease(Ease::InOutSine).loops(kForever, Loop::Yoyo);
    return player;
}

Object& addBalloon(Object& parent, Vec2 at, float height) {
    return kit::sway(kit::bob(kit::picture(parent, "screens/balloon", at, uniform(height)).object(), 0.14f, 5), 3, 6);
}

}  // namespace chimewood::screens
