/*
 * Makes the big animal and computes its performances from the time alone. addBigAnimal gives the
 * animator one state for each animal, which sets the picture and fills the timeline with strides.
 * During a stride strikePose joins the gait's pose to the place along the way. Each stride takes
 * up the time where the last one stopped, so the way across runs on while the pose starts over.
 */
#include "minigames/animals/big_animal.h"

#include "kit/animals.h"
#include "kit/kit.h"

namespace chimewood {
namespace {

/// A performance starts at the right answer, is seen from a second later, and is out of sight before it ends.
constexpr float kEntersAt = 1;
constexpr float kLap = 5;
constexpr float kEndsAt = 7;
/// Half the way across.
constexpr float kReach = 2.4f;

struct Pose {
    float lift = 0;
    /// Degrees, nose down.
    float tilt = 0;
    /// Above zero is tall and thin, below it short and wide.
    float stretch = 0;
};

/// A way of getting about: a pose for each point of a stride, from 0 to 1, and what each stride stirs up.
struct Gait {
    float stride;
    Pose (*pose)(float);
    std::string_view trail;
    Color tint = kWhite;
};

float wave(float turns) {
    return std::sin(radians(360 * turns));
}

Pose hop(float t) {
    constexpr float kCrouch = 0.25f;
    // The crouch is deepest at t = 0.125, with the body 14 % shorter. The flight is a parabola,
    // 0.9 high in the middle, with the nose 9 degrees up at its first quarter and 9 down at its
    // third. Every value is back at 0 at the end, so strides join without a jerk.
    if (t < kCrouch) return {.stretch = -0.14f * wave(t / kCrouch / 2)};
    const float flight = (t - kCrouch) / (1 - kCrouch);
    return {3.6f * flight * (1 - flight), -9 * wave(flight), 0.06f * wave(flight / 2)};
}

/// Rears up slowly, and comes down hard.
Pose stomp(float t) {
    constexpr float kImpact = 0.25f;
    if (t < kImpact) return {.stretch = -0.1f * wave(t / kImpact / 2)};
    // The power delays the top: rise reaches 1 when 68 % of this part is over, since 0.68 to the
    // power of 1.8 is about 0.5. The fall gets the last third.
    const float rise = wave(std::pow((t - kImpact) / (1 - kImpact), 1.8f) / 2);
    return {0.35f * rise, -14 * rise, 0.03f * rise};
}

Pose swim(float t) {
    // The tilt runs a quarter turn ahead of the lift, so the nose points up while the animal
    // rises.
    return {0.6f + 0.4f * wave(t), -13 * wave(t + 0.25f), 0.04f * wave(2 * t)};
}
Pose flutter(float t) {
    return {0.75f + 0.25f * wave(t), 7 * wave(t + 0.25f), 0.05f * wave(3 * t)};
}
Pose scuttle(float t) {
    return {0.14f * std::abs(wave(2 * t)), 6 * wave(2 * t)};
}

Gait gaitOf(const kit::Animal& animal) {
    // Owl and crab are tested before the habitat, or the habitat would choose their gait.
    if (animal.id == "owl") return {1, flutter, "scenery/leaf"};
    if (animal.id == "crab") return {0.7f, scuttle, "scenery/bubble"};
    if (animal.habitat == kit::Habitat::Sea) return {1.25f, swim, "scenery/bubble"};
    const bool hops = animal.habitat == kit::Habitat::Farm || animal.id == "frog" || animal.id == "monkey";
    return hops ? Gait{0.625f, hop, "effects/star", kit::color(kit::Hue::Yellow)} : Gait{0.83f, stomp, "scenery/leaf"};
}

void strikePose(Object& body, Object& shadow, const Gait& gait, float time) {
    const Pose pose = gait.pose(std::fmod(time / gait.stride, 1.0f));
    const float lap = (time - kEntersAt) / kLap;
    // 1 as the picture is drawn, looking left. It turns round just before each end of its way.
    const float facing = std::clamp(-7 * wave(lap + 0.04f), -1.0f, 1.0f);
    // Goes 4.8 to the right and back: x is 0 at 1 second, where lap is 0, 4.8 at 3.5 seconds, and
    // 0 again at 6. `facing` passes through 0 at 3.3 and 5.8 seconds, 0.2 before each end.
    const float x = kReach * (1 - wave(lap + 0.25f));

    body.localPosition = {x, pose.lift};
    // Mirroring puts the nose on the other side, so the tilt has to change sign with it.
    body.rotation = pose.tilt * facing;
    body.scale = {facing * (1 - pose.stretch), 1 + pose.stretch};
    shadow.localPosition.x = x;
    shadow.scale = uniform(1 - 0.3f * pose.lift);
}

void leaveTrail(Object& body, const Gait& gait) {
    const Prefab trail = [&](Object& root) {
        root.localPosition = body.localPosition + Vec2{0, 0.2f};
        root.order = -1;
        root.add<ParticleSystem>(ParticleStyle{.sprites = {sprite(gait.trail)},
                                               .colors = {gait.tint},
                                               .burst = 9,
                                               .area = {2.4f, 0.2f},
                                               .lifetime = {0.7f, 1.3f},
                                               .size = {0.22f, 0.46f},
                                               .speed = {1.5f, 3.2f},
                                               .direction = {10, 170},
                                               .drag = 1.6f});
    };
    // Goes beside the body and not into it, so the trail is not mirrored or tilted along with the
    // animal.
    instantiate(trail, *body.parent());
}

void perform(const Tween& timeline, Object& body, Object& shadow, Gait gait) {
    // Rounds up to whole strides: 7 / 0.625 = 11.2 makes 12 hops, which last 7.5 seconds.
    const int strides = static_cast<int>(std::ceil(kEndsAt / gait.stride));
    for (int stride = 0; stride < strides; ++stride) {
        const float start = static_cast<float>(stride) * gait.stride;
        const auto step = [&body, &shadow, gait, start](float t) {
            strikePose(body, shadow, gait, start + t * gait.stride);
        };
        const auto stir = [&body, gait] { leaveTrail(body, gait); };
        // Linear, because `step` takes t for elapsed time.
        timeline.append(tween::custom(body, gait.stride, step).ease(Ease::Linear)).call({body, stir});
    }
}

}  // namespace

std::string AnimalAnimationCS::stateName(int type, int index) {
    static const List<std::string> kPrefixes{"Farm_Animal_Anim ", "Sea_Animal_Anim ", "Wild_Animal_Anim "};
    return kPrefixes[type] + std::to_string(index + 1);
}

void AnimalAnimationCS::setSprite(Sprite sp2, int index, int type) {
    sR->sprite = std::move(sp2);
    AnimalIndex = index;
    AnimalType = type;
}

Object& addBigAnimal(Object& parent) {
    Object& root = parent.addChild("Big animal", kBigAnimalEntrance);
    root.scale = {};
    Object& shadow = kit::shadow(root, {}, 4).object();
    auto& actor = root.add<AnimalAnimationCS>();
    actor.sR = kit::picture(root, Sprite());
    actor.animalAnim = root.add<Animator>();

    for (const kit::Habitat habitat : {kit::Habitat::Farm, kit::Habitat::Sea, kit::Habitat::Wild}) {
        const int type = static_cast<int>(habitat);
        const List<kit::Animal> animals = kit::animals(habitat);
        for (int index = 0; index < animals.count(); ++index) {
            const auto state = [&actor, &shadow, animal = animals[index], index, type](const Tween& timeline) {
                actor.setSprite(sprite(animal.bigPicture()), index, type);
                perform(timeline, actor.sR->object(), shadow, gaitOf(animal));
            };
            // The index follows the order of kit::animals, as it does in AnimalGame::buildStage,
            // so a state and the lists of its home mean the same animal.
            actor.animalAnim->addState(AnimalAnimationCS::stateName(type, index), state);
        }
    }
    return root;
}

}  // namespace chimewood
