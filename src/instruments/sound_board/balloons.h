#pragma once

#include "instruments/sound_board/sound_board.h"

namespace chimewood {

/// A balloon that rises through the board's window until it is popped or gone.
class ballonPrefabController : public Component, public InPlayArea, public AsksForPraise {
public:
    bool isTouchDisabled = false;
    /// A picture and a burst for each colour.
    List<Sprite> sprBallon;
    List<Sprite> sprBlastBallon;
    /// The rise.
    Tween seq;
    Clip sndBlast;
    /// The colour, chosen at the start.
    int rndmIndxNo = 0;

    static Vec2 GetMouseWorldPosition() { return pointer::position(); }
    /// Pops it, unless it has popped already.
    void HandleValidTouch(Vec2 point);
    void DestoyAllPrefab() { destroy(object()); }

private:
    void onStart() override;
    void onPointerDown() override;

    bool popped_ = false;
};

/// Lets balloons go while its panel is shown, and takes them all away with it.
class Piano2BallonScript : public Component {
public:
    Prefab prefbShape;
    float initialDelay = 1.2f;
    float repeatRate = 1.2f;
    /// All since the panel was last shown. Those that are gone are null.
    List<Ref<ballonPrefabController>> spawnedBalloons;

    /// Starts one more stream of balloons.
    void StartGeneratingObj() { run(GenerateRandomObjects()); }
    void StopGeneratingObjects() { stopRoutines(); }

private:
    void onEnable() override { StartGeneratingObj(); }
    void onDisable() override;
    Routine GenerateRandomObjects();
};

}  // namespace chimewood
