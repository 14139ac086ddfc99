#pragma once

#include "engine/engine.h"

// Small behaviours that run by themselves once a scene has set them up.

namespace chimewood {

/// Drifts at a random speed to the mirror image of its starting point, then starts over or disappears.
class MoveAnimation : public Component {
public:
    enum class MovePostion { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    /// Whether `currentPosition` is set by the scene instead of being where the object starts.
    bool manualPositon = false;
    /// Where each crossing after the first begins, and where all of them end.
    Vec2 currentPosition;
    Vec2 endPosition;
    float minSpeed = 0;
    float maxSpeed = 0;
    /// The speed along the way is drawn. The one across it changes sign in every frame, which makes a wobble.
    float speedX = 0;
    float speedY = 0;
    MovePostion movePostion = MovePostion::LeftToRight;
    bool DestoryifOutside = false;

private:
    void onStart() override;
    void onUpdate() override;

    /// The unit vector of the way that it goes.
    Vec2 heading() const;
    void drawSpeed();
};

/// Spins at a random, constant number of degrees a second.
class RotateAnimation : public Component {
public:
    enum class RotationDirection { Left, Right };

    float minRotationSpeed = 0;
    float maxRotationSpeed = 0;
    float RotatePerSecond = 0;
    RotationDirection rotationDirection = RotationDirection::Left;

    void ChangeSpeed();

private:
    void onStart() override { ChangeSpeed(); }
    void onUpdate() override { object().rotation += RotatePerSecond * time::delta(); }
};

/// Destroys its object some seconds after it starts.
class ObjectDestroyCS : public Component {
public:
    explicit ObjectDestroyCS(float delay = 1) : destroyDelay(delay) {}

    float destroyDelay;

    void DestroyFunc() { destroy(object()); }

private:
    void onStart() override { callAfter("DestroyFunc", destroyDelay, &ObjectDestroyCS::DestroyFunc); }
};

/// Sizes the camera, once, so that the whole of a picture fits the screen.
class CameraScript : public Component {
public:
    Ref<SpriteRenderer> CanvasSize;

private:
    void onStart() override;
};

}  // namespace chimewood
