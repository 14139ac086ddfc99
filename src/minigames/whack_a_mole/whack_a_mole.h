#pragma once

#include "shell/shell.h"

namespace chimewood {

/// Animals pop out of their holes, and a sign shows the kind that is wanted. Each hit on that kind lights a segment,
/// and a full bar wins.
class WhackAMoleManager : public Component {
public:
    static inline Ref<WhackAMoleManager> Instance;

    /// The kind that is wanted now, and the sign that shows it.
    int selectedMole = 0;
    Ref<SpriteRenderer> sRSelectedMole;
    /// Shown at the win.
    Ref<SpriteRenderer> bguppar;
    /// One for each kind.
    List<Sprite> moleThumbs;
    int score = 0;
    Clip WrongSound;
    List<Ref<Object>> prgsFillImgs;
    int totalProgsVal = 0;

    /// The kind of an animal that is about to rise. The wanted one comes more often than the others.
    int generateMoleToShow() const;
    void ScoreIncrease();

private:
    void onWake() override { Instance = this; }
    void onStart() override;
    Routine changeTargets();
};

/// A hole, whose animal rises and sinks for as long as the scene lasts.
class MoleObjCS : public Component, public AsksForPraise {
public:
    /// The animal's local places, and the height above which it can be hit.
    Vec2 inGroundPosition;
    Vec2 OutSideGroundPosition;
    float YaxisTouchLimit = 0;
    int currentMole = 0;
    Ref<Object> Mole;
    /// Has an idle and a hit state for each kind: see `stateName`.
    Ref<Animator> animator;
    /// During this rise.
    bool isHit = false;
    Tween TweenInProgress;
    /// Both play on a hit.
    Ref<ParticleSystem> pS;
    Clip clip;

    static std::string stateName(int kind, bool hit);

    /// Plays the state that suits `currentMole` and `isHit`.
    void RunAnimation();
    /// Hides the animal for the rest of the scene.
    void StopAnimations();

private:
    void onStart() override { run(cycle()); }
    void onPointerDown() override;

    void countRightHit();
    void moveTo(Vec2 place, float duration);
    Routine cycle();
    Routine takeHit();
};

void buildWhackAMole(Object& root);

}  // namespace chimewood
