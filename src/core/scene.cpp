/*
 * Assembles the long-running services under one root and gives each its own child object.
 * addCoreServices fills in the fields of the sound, hint and particle helpers at once, so that
 * sources and clips are in place before anything is played. The hand, arrow, burst and celebration
 * builders are not run here but stored in the helpers as prefabs, and each of them dresses the
 * object it is handed.
 */
#include "core/scene.h"

#include <numeric>

#include "core/core.h"
#include "kit/kit.h"

namespace chimewood {
namespace {

using kit::Hue;

/// The clips NAME1 to NAMEcount.
List<Clip> family(std::string_view name, int count) {
    List<Clip> clips;
    // Numbers start at 1, so "sfx/tap" with a count of 3 gives sfx/tap1, sfx/tap2 and sfx/tap3. A
    // count of 0 gives an empty list, which the sound helper treats as silence.
    for (int number = 1; number <= count; ++number) clips.push_back(clip(fmt::format("{}{}", name, number)));
    return clips;
}

void addSounds(Object& object) {
    auto& sounds = object.add<SoundHelperCS>();
    sounds.BGM = object.add<AudioSource>(clip("music/main"));
    // The list holds the addresses of the fields, so that the loop writes into the helper itself.
    // These sources get no clip yet, because theirs is supplied when something is played.
    for (Ref<AudioSource>* source :
         {&sounds.BGMCustom, &sounds.appreciation, &sounds.particle, &sounds.TapSound, &sounds.ToolPick,
          &sounds.ToolBackToPlace, &sounds.WrongSound, &sounds.PlayAnySound}) {
        *source = object.add<AudioSource>();
    }
    // Set once here, since playCustomBG changes the clip and the volume but not the looping.
    sounds.BGMCustom->loop = true;
    sounds.appreciationSounds = family("voice/praise", 6);
    sounds.particleSounds = family("sfx/sparkle", 3);
    sounds.tapSounds = family("sfx/tap", 3);
    sounds.toolPickSounds = family("sfx/pick", 3);
    sounds.toolBackToPlaceSounds = family("sfx/put_back", 3);
    sounds.wrongSounds = family("sfx/wrong", 3);
}

/// An animator state in which the hand tips forward while a ring spreads from its fingertip, once in `period` seconds.
Animator::State touching(Object& hand, Object& ring, float period) {
    return [&hand, &ring, period](const Tween& timeline) {
        const auto pose = [&hand, &ring](float t) {
            // Half a sine wave: 0 at the start, 7 halfway and 0 again at the end, so that repeats
            // join without a jump.
            hand.rotation = 7 * std::sin(radians(180 * t));
            ring.scale = uniform(mix(0.2f, 1.0f, t));
            ring.alpha = 1 - t * t;
        };
        // Puts both objects in the opening pose at once, whatever pose another state left them in.
        pose(0);
        // The movement takes 0.8 s and the rest of the period is a pause: 0.2 s for a period of 1,
        // 1.2 s for 2. A period below 0.8 would make the wait negative.
        timeline.append(tween::custom(hand, 0.8f, pose)).wait(period - 0.8f).loops(kForever);
    };
}

void buildHand(Object& root) {
    root.name = "Hand";
    root.layer = Layer::Hints;
    Object& ring = kit::picture(root, "effects/ring", {}, uniform(1.2f)).object();
    Object& hand = kit::picture(root, "hints/hand").object();

    auto& animator = root.add<Animator>();
    animator.addState("HandPressAnimation", touching(hand, ring, 1));
    animator.addState("HandOneWay", touching(hand, ring, 2));
    animator.addState("HandTwoWay", touching(hand, ring, 1));
    root.add<HandHint>().animCtrl = animator;
}

void buildArrow(Object& root) {
    root.name = "Arrow";
    root.layer = Layer::Hints;
    root.add<SpriteRenderer>(sprite("hints/arrow"));
    root.add<ArrowHintCS>();
}

void buildBurst(Object& root) {
    root.name = "Burst";
    root.layer = Layer::Effects;
    root.add<ParticleSystem>(ParticleStyle{
        .sprites = {sprite("effects/star"), sprite("effects/star"), sprite("effects/sparkle")},
        // Greens and blues would be lost against the grass and the sky.
        .colors = {kWhite, kit::color(Hue::Yellow), kit::color(Hue::Orange), kit::color(Hue::Pink),
                   kit::color(Hue::Purple)},
        .burst = 24,
        .lifetime = {0.6f, 1},
        .size = {0.22f, 0.48f},
        .speed = {2.5f, 6},
        .gravity = 2.5f,
        .drag = 3,
    });
}

/// Confetti that is thrown up from the whole lower edge of the screen and flutters down.
void buildCelebration(Object& root) {
    root.name = "Celebration";
    root.layer = Layer::Effects;
    Object& thrower = root.addChild("Confetti", {0, kCanvas.min.y});
    thrower.add<ParticleSystem>(ParticleStyle{
        .sprites = {sprite("effects/confetti"), sprite("effects/confetti"), sprite("effects/star"),
                    sprite("effects/heart"), sprite("effects/note1")},
        .colors = kit::brightColors(),
        .burst = 110,
        .rate = 90,
        .duration = 0.7f,
        .area = {kWidestView.size().x, 0.5f},
        .lifetime = {1.8f, 2.8f},
        .size = {0.2f, 0.48f},
        .speed = {8, 21},
        .direction = {70, 110},
        .spin = {-300, 300},
        .gravity = 4,
        .drag = 2,
    });
    // Outlasts the confetti: the last piece is thrown at 0.7 s and lives 2.8 s at most, so it is
    // gone by 3.5 s.
    root.add<ObjectDestroyCS>(3.6f);
}

}  // namespace

void addCoreServices(Object& root) {
    auto& data = root.addChild("DataManager").add<DataManager>();
    data.mingameSeqNo.resize(kMiniGameCount);
    // Starts with the games in plain order, 0 to kMiniGameCount - 1. The list needs its full size
    // first, since iota fills a range and does not append.
    std::iota(data.mingameSeqNo.begin(), data.mingameSeqNo.end(), 0);

    addScreenView(root);
    addSounds(root.addChild("Sounds"));

    auto& hints = root.addChild("Hints").add<HintHelperCS>();
    hints.HandHintPrefab = buildHand;
    hints.ArrowHintPrefab = buildArrow;

    auto& particles = root.addChild("Particles").add<ParticleHelperCS>();
    particles.eventParticle = buildBurst;
    particles.fullScreenParticle = buildCelebration;

    root.addChild("Touch").add<TouchHelperCS>();
    root.addChild("Ads").add<GoogleAds>();
    root.addChild("Notifications").add<NotificationsManager>();
}

void addScreenView(Object& root) {
    root.addChild("Analytics").add<FirebaseInit>();
}

}  // namespace chimewood
