/*
 * Builds the objects of the celebration and of its balloon stage, and gives their components the
 * pictures, clips and prefabs they use. The stages are nested as prefabs: the celebration holds
 * the balloon stage, the stage holds the balloon, and the balloon holds its confetti. The places
 * given here are the final ones, which excellentScript reads at its start before it moves things
 * away.
 */
#include <array>

#include "shell/popups/balloons.h"
#include "shell/popups/celebration.h"
#include "shell/popups/popup_parts.h"
#include "shell/screens/mascots.h"

namespace chimewood {
namespace {

constexpr int kPiecePictures = 10;
/// The pieces on the right of the band; those on the left mirror them.
constexpr std::array<Vec2, 7> kPiecePlaces{
    {{6, 1.8f}, {4.4f, 0.75f}, {5.9f, 0.25f}, {4.7f, -0.75f}, {6, -1.6f}, {4.65f, -2.25f}, {5.3f, 3}}};

// The prefab keeps a view of the name and not a copy, so the text must outlive it. The callers
// pass literals, which do.
Prefab confettiOf(std::string_view picture) {
    return [picture](Object& root) {
        root.layer = Layer::Effects;
        root.order = 20;
        root.add<ParticleSystem>(popups::confetti({picture, "effects/dot"}, 22, 6));
    };
}

void buildBalloon(Object& root) {
    root.name = "Balloon";
    root.layer = Layer::Effects;
    root.order = 10;
    auto& balloon = root.add<BalloonPopCS>();
    balloon.constantSpeed = 2;
    balloon.balloonColor = kit::brightColors();
    balloon.ConfettiComp = {confettiOf("effects/confetti"), confettiOf("effects/star"), confettiOf("effects/heart")};
    balloon.ballonPopSnd = clip("sfx/pop");
    balloon.bSr = kit::picture(root, "celebration/balloon");
    kit::picture(balloon.bSr->object(), "celebration/balloon_shine");
    // The sway is on the picture, while the collider sits on the root and does not rock with it.
    kit::sway(balloon.bSr->object(), 6, 2.2f);
    root.add<CircleCollider>(1.25f);
}

/// Darkens the game behind the title, and a little behind the balloons. It takes no hits.
void addDusk(Object& root) {
    auto& dusk = root.addChild("Dusk").add<Fill>(kWidestView.size() * 2);
    dusk.color = mix(kit::kInk, kit::color(kit::Hue::Purple), 0.55f).withAlpha(0);
    // The dusk begins to lighten after 0.5 + 6.3 = 6.8 s. By the delays in excellentScript, that
    // is when the title has dropped out of sight, and the lightening ends at 7.8 s, shortly before
    // the balloon stage at 8.1 s. A change to those delays needs one here.
    tween::sequence(dusk.object()).append(tween::fade(dusk, 0.86f, 0.5f)).wait(6.3f).append(tween::fade(dusk, 0.4f, 1));
}

// The rays and musicians are children of the cloud, so scaling the cloud scales the whole band. It
// starts at zero and animateExcellent brings it to full size.
SpriteRenderer& addBandOnCloud(Object& root) {
    SpriteRenderer& cloud = kit::picture(root, "celebration/cloud", {0, -1.9f});
    Object& stage = cloud.object();
    Object& rays = popups::addRays(stage, {0, 1.9f}, 12, kit::kCream.withAlpha(0.6f));
    rays.order = -1;
    screens::addMusician(stage, screens::kFox, {-2.5f, -0.2f}, 0.75f);
    screens::addMusician(stage, screens::kPanda, {2.5f, -0.2f}, 0.75f);
    screens::addMusician(stage, screens::kBear, {0, -0.25f}, 0.92f);
    stage.order = 2;
    stage.scale = {};
    return cloud;
}

}  // namespace

void buildBalloonStage(Object& root) {
    root.name = "Balloon stage";
    auto& stage = root.add<BalloonPopManager>();
    stage.spawnObject = buildBalloon;
    stage.Vocal = clip("celebration/pop_them");
}

void buildCelebration(Object& root) {
    root.name = "Celebration";
    root.layer = Layer::Effects;
    auto& celebration = root.add<excellentScript>();
    celebration.sndCheer = clip("celebration/cheer");
    celebration.sndParticle = clip("sfx/sparkle2");
    celebration.ballonPopObject = buildBalloonStage;

    addDusk(root);
    celebration.charSprt = addBandOnCloud(root);
    for (const float side : {-1.0f, 1.0f}) {
        for (const Vec2 place : kPiecePlaces) {
            // The picture follows from the number of pieces so far: the first takes piece1, the
            // tenth piece10, and the eleventh starts again at piece1. The fourteen pieces thus use
            // the first four pictures twice.
            const std::string picture =
                fmt::format("celebration/piece{}", celebration.particleSprt.count() % kPiecePictures + 1);
            SpriteRenderer& piece = kit::picture(root, picture, {side * place.x, place.y}, uniform(1.15f));
            piece.object().order = 1;
            celebration.particleSprt.emplace_back(piece);
        }
    }
    celebration.excellentSprt = kit::picture(root, "celebration/title", {0, 2.35f});
    celebration.excellentSprt->object().order = 3;
}

}  // namespace chimewood
