#pragma once

#include "core/first_copy.h"
#include "engine/engine.h"

namespace chimewood {

/// A pointing hand that repeats its movement until it is destroyed. Its position is its fingertip.
class HandHint : public Component {
public:
    /// Has the states "HandPressAnimation", "HandOneWay" and "HandTwoWay".
    Ref<Animator> animCtrl;

    void ShowPressHint(Vec2 position);
    void OneWayHint(Vec2 startPos, Vec2 endPos);
    void TwoWayHint(Vec2 startPos, Vec2 endPos);
    void HideHandHint();
    void HideHandHintOutOfScreen();
};

/// A bobbing arrow that points down at its position.
class ArrowHintCS : public Component {
public:
    void ArrowHint(Vec2 position);
    void HideArrowHint();
};

/// Shows a child what to do, with at most one hand and one arrow. Both belong to the current scene.
class HintHelperCS : public FirstCopy<HintHelperCS> {
public:
    Prefab HandHintPrefab;
    Ref<Object> HandHint;
    Prefab ArrowHintPrefab;
    Ref<Object> ArrowHint;

    void showPressHandHint(Vec2 position);
    void showOneWayHandHint(Vec2 startPos, Vec2 endPos);
    void showTwoWayHandHint(Vec2 startPos, Vec2 endPos);
    void hideHandHint();

    void ShowArrowHint(Vec2 position);
    void hideArrowHint();

    void HideAllHints();

private:
    chimewood::HandHint& replaceHand();
};

}  // namespace chimewood
