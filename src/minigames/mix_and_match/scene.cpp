/*
 * Builds the circus scene in which a figure is put together from three strips. Each strip is a
 * cropped window on a whole picture, with a back and a next arrow that call the game component
 * with the strip's number. The component is added before the cabinet and the arrows, because these
 * fill its lists as they are built. A solved puzzle comes back here through onSolved.
 */
#include "minigames/mix_and_match/mix_and_match.h"

namespace chimewood {
namespace {

using kit::Hue;

constexpr std::array kCharacters{"pirate", "robot", "ballerina", "dinosaur", "clown", "mermaid", "astronaut", "chef"};

/// The edges of a strip, measured up from the middle of a character's picture. The cuts at the neck and the waist are
/// those of content/minigames/mix_and_match/figure.lua.
struct Band {
    std::string_view name;
    float top;
    float bottom;
    Hue hue;
};

// Neighbours share an edge, 0.6 and then -1.2, so that the windows leave no gap and no overlap.
// The place in this array is the strip's number.
constexpr std::array<Band, 3> kBands{{
    {"head", 2.9f, 0.6f, Hue::Pink},
    {"body", 0.6f, -1.2f, Hue::Teal},
    {"legs", -1.2f, -2.9f, Hue::Blue},
}};
constexpr float kHalfWidth = 2;

void addStrip(Object& cabinet, mixMatchScript& game, const Band& band) {
    Object& window = cabinet.addChild("Strip");
    window.crop = Rect{{-kHalfWidth, band.bottom}, {kHalfWidth, band.top}};
    game.sprenderLines.emplace_back(kit::picture(window, Sprite()));
}

void addArrows(Object& arrows, mixMatchScript& game, int strip) {
    const Band& band = kBands.at(strip);
    const auto add = [&](std::string_view icon, float side, void (mixMatchScript::*turn)(int)) {
        // The arrow stands level with the middle of its band: for the head, (2.9 + 0.6) / 2 =
        // 1.75.
        const kit::ButtonStyle style{.at = {side * 3.2f, (band.top + band.bottom) / 2},
                                     .size = {1.36f, 1.41f},
                                     .hue = band.hue,
                                     .icon = fmt::format("circus/{}", icon)};
        Button& arrow = kit::roundButton(arrows, fmt::format("{} {}", icon, band.name), style, {game, turn, strip});
        // With back added before next, strip s has its buttons at 2s and 2s + 1.
        game.btnNxtPrev.emplace_back(arrow);
        kit::breathe(arrow.object());
    };
    add("back", -1, &mixMatchScript::buttonPrev);
    add("next", 1, &mixMatchScript::buttonNext);
}

void addCircus(Object& root) {
    Object& ring = kit::backdrop(root, "circus/backdrop", kit::Ambience::Sparkles);
    kit::sway(kit::picture(ring, "circus/balloons", {-5.5f, -2.3f}).object(), 4, 3.6f);
    kit::picture(ring, "circus/seal", {5.4f, -2.75f});
    kit::spin(kit::bob(kit::picture(ring, "circus/ball", {4.98f, 0.22f}).object(), 0.12f, 1.1f), 70);
}

void buildContent(Object& root) {
    addCircus(root);

    auto& game = root.add<mixMatchScript>();
    for (const char* name : kCharacters) game.Line3Sprt.push_back(sprite(fmt::format("circus/{}", name)));
    game.spinSound = clip("circus/spin");

    constexpr Vec2 kMiddle{0, 0.25f};
    Object& cabinet = kit::picture(root, "circus/inside", kMiddle).object();
    for (const Band& band : kBands) addStrip(cabinet, game, band);
    Object& seams = kit::picture(cabinet, "circus/seams").object();
    auto& lights = kit::picture(cabinet, "circus/cabinet1").object().add<ScriptFrameAnimCS>();
    lights.frames = {sprite("circus/cabinet1"), sprite("circus/cabinet2")};
    lights.frameDelay = 0.6f;

    // The arrows share the cabinet's centre but are not its children, so they stay put when the
    // cabinet jumps.
    Object& arrows = root.addChild("Arrows", kMiddle);
    arrows.layer = Layer::Ui;
    for (int strip = 0; strip < std::ssize(kBands); ++strip) addArrows(arrows, game, strip);

    // The seams fade so that the bands read as one figure, and the lamps change every 0.12 instead
    // of 0.6 seconds.
    game.onSolved.add({cabinet, [&cabinet, &seams, &lights] {
                           lights.frameDelay = 0.12f;
                           tween::fade(seams, 0, 0.3f);
                           tween::jump(cabinet, cabinet.position(), 0.18f, 2, 0.7f);
                           SoundHelperCS::instance->playSound(clip("circus/ta_da"));
                       }});
}

}  // namespace

void buildMixAndMatch(Object& root) {
    buildActivity(root, buildContent);
}

}  // namespace chimewood
