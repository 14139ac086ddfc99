#pragma once

#include <vector>

#include "engine/graphics.h"
#include "engine/list.h"

namespace chimewood {

/// Each particle draws its own value from the range.
struct Range {
    float min = 0;
    float max = min;
};

struct ParticleStyle {
    List<Sprite> sprites;
    /// None leaves the sprites untinted.
    List<Color> colors;
    /// So many at once, then `rate` a second for `duration` seconds; a negative duration never ends.
    int burst = 12;
    float rate = 0;
    float duration = 0;
    /// They are born within this box around the object.
    Vec2 area;
    Range lifetime{0.6f, 1};
    /// The width in world units.
    Range size{0.2f, 0.4f};
    Range speed{1, 3};
    /// Degrees, counter-clockwise from the right.
    Range direction{0, 360};
    /// Degrees a second.
    Range spin{-120, 120};
    /// Downwards, in units a second squared.
    float gravity = 0;
    /// The rate at which speed is lost, per second.
    float drag = 0;
};

/// Particles that pop up, fly in the object's own space and fade. They leave the game's random numbers alone.
class ParticleSystem : public Graphic {
public:
    explicit ParticleSystem(ParticleStyle particleStyle) : style(std::move(particleStyle)) {}

    ParticleStyle style;
    /// An effect of its own: it plays when it starts and destroys its object when the last particle has gone.
    /// Otherwise it waits for `play` and stays.
    bool oneShot = true;

    void play();

    void paint(Painter& painter) const override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Color color;
        int sprite;
        float size;
        float rotation;
        float spin;
        float lifetime;
        float age;
    };

    void onStart() override;
    void onUpdate() override;
    void emit();

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float emittedFor_ = 0;
    float owed_ = 0;
};

}  // namespace chimewood
