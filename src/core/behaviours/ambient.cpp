/*
 * Moves objects and fits the camera without any input from the player. A moving object draws its
 * speed at the start, advances by it in every frame, and on passing its end point is either
 * destroyed or put back at its start with a new speed.
 */
#include "core/behaviours/ambient.h"

namespace chimewood {
namespace {

float worldRotation(const Object& object) {
    return object.rotation + (object.parent() ? worldRotation(*object.parent()) : 0);
}

}  // namespace

void MoveAnimation::onStart() {
    if (!manualPositon) currentPosition = object().position();
    // The mirror is through the origin: a start at (-8, 2) ends at (8, -2).
    endPosition = -currentPosition;
    drawSpeed();
}

void MoveAnimation::onUpdate() {
    float& across = heading().x != 0 ? speedY : speedX;
    across = -across;

    // Only the distance along the heading counts. Going right towards x = 8, an object at 8.5
    // gives 0.5 and has arrived, whatever its y.
    if (dot(object().position() - endPosition, heading()) >= 0) {
        if (DestoryifOutside) return destroy(object());
        drawSpeed();
        object().setPosition(currentPosition);
    }

    const float angle = worldRotation(object());
    const Vec2 velocity = direction(angle) * speedX + direction(angle + 90) * speedY;
    object().setPosition(object().position() + velocity * time::delta());
}

Vec2 MoveAnimation::heading() const {
    constexpr Vec2 kHeadings[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    return kHeadings[static_cast<int>(movePostion)];
}

void MoveAnimation::drawSpeed() {
    const Vec2 velocity = heading() * random::real(minSpeed, maxSpeed);
    if (heading().x != 0) {
        speedX = velocity.x;
    } else {
        speedY = velocity.y;
    }
}

void RotateAnimation::ChangeSpeed() {
    const float speed = random::real(minRotationSpeed, maxRotationSpeed);
    RotatePerSecond = rotationDirection == RotationDirection::Right ? -speed : speed;
}

void CameraScript::onStart() {
    const Vec2 half = CanvasSize->bounds().size() / 2;
    const float screenAspect = screen::size().x / screen::size().y;
    // The size is half the visible height. For a picture with halves 10 and 5 on a screen of
    // aspect 1.6, the width needs 10 / 1.6 = 6.25, which beats 5.
    camera::setSize(std::max(half.y, half.x / screenAspect));
}

}  // namespace chimewood
