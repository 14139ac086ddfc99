#pragma once

#include "engine/engine.h"

namespace chimewood {

/// The last stage of the celebration: it lets the balloons go, and ends the celebration when none is left.
class BalloonPopManager : public Component {
public:
    static inline Ref<BalloonPopManager> instance;
    static constexpr int totalBalloons = 20;

    Prefab spawnObject;
    /// Heard at one celebration in five.
    Clip Vocal;
    /// Popped, or flown away.
    int cntDestoyedBallon = 0;

    void countBalloon();

private:
    void onStart() override;
    Routine spawnBalloons();
    void OnAllBalloonsDestroyed();
};

/// One balloon. It can be popped while the touch gate is closed.
class BalloonPopCS : public Component {
public:
    /// In units a second.
    float CurrentSpeed = 0;
    float constantSpeed = 1.5f;
    float variationSpeed = 0;
    List<Color> balloonColor;
    Ref<SpriteRenderer> bSr;
    /// The screen.
    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;
    List<Prefab> ConfettiComp;
    Clip ballonPopSnd;

private:
    void onStart() override;
    void onUpdate() override;
    void onPointerDown() override;
    void vanish();
};

void buildBalloonStage(Object& root);

}  // namespace chimewood
