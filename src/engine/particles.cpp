/*
 * Simulates short-lived sprites in the object's own space. `play` emits the burst and opens the
 * timed emission, `onUpdate` emits what has come due and then moves, ages and removes particles,
 * and `paint` derives size and opacity from age alone. Random values come from the cosmetic
 * stream, so effects do not shift the game's own.
 */
#include "engine/particles.h"

#include "engine/draw_list.h"
#include "engine/internal/core.h"

namespace chimewood {

void ParticleSystem::play() {
    for (int i = 0; i < style.burst; ++i) emit();
    emitting_ = style.rate > 0;
    emittedFor_ = 0;
}

void ParticleSystem::emit() {
    Random& random = core().cosmeticRandom;
    const auto draw = [&random](Range range) { return random.real(range.min, range.max); };
    particles_.push_back({
        .position = style.area * Vec2{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})},
        .velocity = {draw(style.speed), 0},
        .color = style.colors.empty() ? color : style.colors[random.integer(0, style.colors.count())],
        .sprite = random.integer(0, style.sprites.count()),
        .size = draw(style.size),
        .rotation = 0,
        .spin = draw(style.spin),
        .lifetime = draw(style.lifetime),
        .age = 0,
    });
    // Until here `velocity.x` holds only the drawn speed; now it is turned into the drawn
    // direction.
    Vec2& velocity = particles_.back().velocity;
    velocity = direction(draw(style.direction)) * velocity.x;
}

void ParticleSystem::onStart() {
    if (oneShot) play();
}

void ParticleSystem::onUpdate() {
    const float delta = core().clock.delta;
    if (emitting_) {
        emittedFor_ += delta;
        owed_ += style.rate * delta;
        // The fraction carries over to later frames: a rate of 10 over 0.25 seconds owes 2.5,
        // which emits two and keeps 0.5.
        while (owed_ >= 1) {
            emit();
            owed_ -= 1;
        }
        emitting_ = style.duration < 0 || emittedFor_ < style.duration;
    }

    // The exponential makes the loss independent of frame length: two steps of 0.05 seconds keep
    // the same share as one of 0.1.
    const float kept = std::exp(-style.drag * delta);
    for (Particle& particle : particles_) {
        particle.velocity = particle.velocity * kept - Vec2{0, style.gravity * delta};
        particle.position += particle.velocity * delta;
        particle.rotation += particle.spin * delta;
        particle.age += delta;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (oneShot && !emitting_ && particles_.empty()) destroy(object());
}

void ParticleSystem::paint(Painter& painter) const {
    constexpr float kPopSeconds = 0.1f;
    constexpr float kFadeShare = 0.35f;
    for (const Particle& particle : particles_) {
        if (!style.sprites.hasIndex(particle.sprite)) continue;
        const Sprite& shown = style.sprites[particle.sprite];
        // Starts at 0.3 of full size and reaches it after 0.07 seconds.
        const float grown = std::min(0.3f + particle.age / kPopSeconds, 1.0f);
        // Stays opaque for the first 65% of the lifetime; at 90% it is 0.1 / 0.35, about 0.29.
        const float opacity = std::min((1 - particle.age / particle.lifetime) / kFadeShare, 1.0f);
        const Vec2 across = direction(particle.rotation) * (particle.size * grown / shown->size.x);
        painter.add(*this, Quad{&shown, Rect::around({}, shown->size)},
                    {across, {-across.y, across.x}, particle.position},
                    particle.color.withAlpha(particle.color.a * opacity));
    }
}

}  // namespace chimewood
