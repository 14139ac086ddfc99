#pragma once

#include "core/first_copy.h"

namespace chimewood {

/// Sets off effects in the current scene. Each effect ends its own life.
class ParticleHelperCS : public FirstCopy<ParticleHelperCS> {
public:
    /// For a finished game, and for a single right move.
    Prefab fullScreenParticle;
    Prefab eventParticle;

    void showEventParticle(Vec2 position) { showCustomParticle(eventParticle, position); }
    void showFullScreenParticle() { showCustomParticle(fullScreenParticle, {}); }
    /// Returns the effect, for a caller that must draw it elsewhere than its template says.
    Object& showCustomParticle(const Prefab& effect, Vec2 position) { return instantiate(effect, position); }
};

}  // namespace chimewood
