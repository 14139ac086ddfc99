/*
 * Lays a picture behind a scene and sets gentle movement in front of it. A `Place` is looked up in
 * a table for its picture and ambience, and both forms of `backdrop` end in `addAmbience`, which
 * adds moving pictures, endless particles or both as children of the scenery. Nothing here is
 * updated afterwards: the tweens and particle systems run by themselves.
 */
#include "kit/backdrop.h"

#include "kit/motion.h"
#include "kit/widgets.h"

namespace chimewood::kit {
namespace {

// The four speeds differ, so the gaps between the clouds keep changing. All are positive, which
// takes the clouds to the right.
void addClouds(Object& scenery) {
    drift(picture(scenery, "scenery/cloud1", {-3.6f, 2.5f}, {1.9f, 1.1f}).object(), 0.12f);
    drift(picture(scenery, "scenery/cloud2", {0.4f, 3.3f}, {1.2f, 0.7f}).object(), 0.07f);
    drift(picture(scenery, "scenery/cloud3", {4.4f, 1.9f}, {1.6f, 0.9f}).object(), 0.1f);
    drift(picture(scenery, "scenery/cloud2", {-8.2f, 3.0f}, {1.5f, 0.9f}).object(), 0.09f);
}

/// The pictures of creatures face left.
Object& addTraveller(Object& scenery, std::string_view name, Vec2 at, float size, float speed) {
    SpriteRenderer& creature = picture(scenery, name, at, uniform(size));
    // At speed 0.35 a creature goes right and is flipped; at -0.28 it goes left, as it is drawn.
    creature.flipX = speed > 0;
    // `drift` writes x and `bob` writes y, so neither undoes the other on the same object.
    return bob(drift(creature.object(), speed), 0.18f);
}

// The burst fills the view at once and the rate keeps it about as full. Snow adds 8 flakes a
// second that live 5.5 seconds on average, which makes about 44, close to its burst of 40. A
// change to the rate or the lifetime calls for a new burst, or the view will visibly fill or thin
// out at the start.
void addEndlessParticles(Object& scenery, Vec2 at, ParticleStyle style) {
    style.duration = -1;
    scenery.addChild("Particles", at).add<ParticleSystem>(std::move(style));
}

}  // namespace

void addAmbience(Object& scenery, Ambience ambience) {
    // Particles are spread over the widest view, so that a wide screen has no bare sides.
    const float width = kWidestView.size().x;
    switch (ambience) {
        case Ambience::None: break;
        case Ambience::Clouds: addClouds(scenery); break;
        case Ambience::SunnyDay:
            sway(picture(scenery, "scenery/sun", {2.2f, 2.85f}, uniform(1.35f)).object(), 8, 6);
            addClouds(scenery);
            // The sway turns the butterfly while its other two motions move it, so all three can
            // share one object.
            sway(addTraveller(scenery, "scenery/butterfly", {-1.3f, 1.2f}, 0.55f, 0.3f), 12, 0.9f);
            break;
        case Ambience::Underwater:
            addTraveller(scenery, "scenery/fish1", {-4.5f, 1.8f}, 0.7f, 0.35f).alpha = 0.8f;
            addTraveller(scenery, "scenery/fish2", {4.8f, 0.9f}, 0.6f, -0.28f).alpha = 0.8f;
            // Directions from 82 to 98 stay within eight degrees of straight up. The fastest and
            // longest-lived bubble rises 0.8 times 8, or 6.4 units.
            addEndlessParticles(scenery, {0, -2},
                                {.sprites = {sprite("scenery/bubble")},
                                 .burst = 7,
                                 .rate = 1.5f,
                                 .area = {width, 4},
                                 .lifetime = {5, 8},
                                 .size = {0.15f, 0.4f},
                                 .speed = {0.4f, 0.8f},
                                 .direction = {82, 98},
                                 .spin = {}});
            break;
        case Ambience::Leaves:
            // Straight down is 270, so leaves stray up to 30 degrees to the left but only 20 to
            // the right. They turn either way, by the sign of the spin drawn.
            addEndlessParticles(scenery, {0, 3},
                                {.sprites = {sprite("scenery/leaf")},
                                 .burst = 3,
                                 .rate = 0.6f,
                                 .area = {width, 2},
                                 .lifetime = {6, 9},
                                 .size = {0.25f, 0.4f},
                                 .speed = {0.4f, 0.7f},
                                 .direction = {240, 290},
                                 .spin = {-60, 60}});
            break;
        case Ambience::Sparkles:
            // Sparkles hardly travel: at most 0.15 times 2.5, less than 0.4 units. Their short
            // lives make the twinkling, so they need a higher rate than the leaves.
            addEndlessParticles(scenery, {0, 1.5f},
                                {.sprites = {sprite("effects/sparkle")},
                                 .colors = {kWhite, color(Hue::Yellow)},
                                 .burst = 5,
                                 .rate = 3,
                                 .area = {width, 5},
                                 .lifetime = {1.5f, 2.5f},
                                 .size = {0.14f, 0.3f},
                                 .speed = {0.05f, 0.15f},
                                 .spin = {-40, 40}});
            break;
        case Ambience::Snow:
            // Falls like the leaves but within a narrower fan, from 20 degrees left of straight
            // down to 10 degrees right.
            addEndlessParticles(scenery, {0, 2},
                                {.sprites = {sprite("effects/dot")},
                                 .burst = 40,
                                 .rate = 8,
                                 .area = {width, 6},
                                 .lifetime = {4, 7},
                                 .size = {0.06f, 0.14f},
                                 .speed = {0.4f, 0.8f},
                                 .direction = {250, 280}});
            break;
    }
}

// Inside this function `picture` is the asset's name and hides the function of that name.
Object& backdrop(Object& parent, std::string_view picture, Ambience ambience) {
    Object& scenery = parent.addChild("Backdrop");
    scenery.layer = Layer::Backdrop;
    scenery.add<SpriteRenderer>(sprite(picture));
    addAmbience(scenery, ambience);
    return scenery;
}

Object& backdrop(Object& parent, Place place) {
    // The rows stand in the order of `Place`, whose value is the index: Sea is 2 and takes the
    // third row. A new place needs its row in the same position and a larger array, as `at` throws
    // past the end.
    static constexpr std::array<std::pair<std::string_view, Ambience>, 6> kPlaces{{
        {"backdrops/meadow", Ambience::SunnyDay},
        {"backdrops/farm", Ambience::SunnyDay},
        {"backdrops/sea", Ambience::Underwater},
        {"backdrops/jungle", Ambience::Leaves},
        {"backdrops/room", Ambience::Sparkles},
        {"backdrops/stage", Ambience::Sparkles},
    }};
    const auto [name, ambience] = kPlaces.at(static_cast<int>(place));
    return backdrop(parent, name, ambience);
}

}  // namespace chimewood::kit
