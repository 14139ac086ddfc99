#pragma once

#include <functional>
#include <memory>

#include "engine/action.h"
#include "engine/math.h"

namespace chimewood {

class Graphic;
class Object;
class ScrollView;
class Slider;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, InBack, OutBack, OutBounce };
enum class Loop { Restart, Yoyo };
inline constexpr int kForever = -1;

namespace detail {
struct TweenNode;
}

/// A handle on a running tween or sequence, which needs no handle to keep running. It reads its start value when it
/// begins, outlives the component that made it, and ends silently when its target is destroyed.
///
///     tween::sequence(bell)
///         .append(tween::move(bell, top, 0.5f))
///         .join(tween::scale(bell, 1.2f, 0.5f).ease(Ease::OutBack))
///         .wait(1)
///         .onComplete(action(&Game::ring));
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenNode> node) : node_(std::move(node)) {}

    /// Out-quad unless set. On a sequence it bends the whole timeline, which is otherwise linear.
    Tween ease(Ease curve) const;
    Tween delay(float seconds) const;
    /// `count` plays in all. A restarting tween repeats from the same value; the steps of a sequence read theirs anew.
    Tween loops(int count, Loop kind = Loop::Restart) const;
    Tween onComplete(Action action) const;
    /// When it completes or is killed.
    Tween onEnd(Action action) const;

    /// For sequences: a step after all the others, a step beside the last one, a pause, a callback.
    Tween append(const Tween& step) const;
    Tween join(const Tween& step) const;
    Tween wait(float seconds) const;
    Tween call(Action action) const;

    /// These three are safe on an empty handle and on a tween that has ended.
    bool isActive() const;
    /// Stops it where it stands, without completing it.
    void kill() const;
    /// 1 is its own pace, and 0 holds it.
    void setSpeed(float speed) const;

private:
    std::shared_ptr<detail::TweenNode> node_;
};

namespace tween {

Tween move(Object& target, Vec2 world, float seconds);
Tween moveLocal(Object& target, Vec2 local, float seconds);
/// Moves to a world point in `hops` arcs of the given height.
Tween jump(Object& target, Vec2 world, float height, int hops, float seconds);
Tween scale(Object& target, Vec2 to, float seconds);
Tween scale(Object& target, float to, float seconds);
/// To an angle by the shortest way.
Tween rotate(Object& target, float degrees, float seconds);
/// To an angle through the whole difference.
Tween spin(Object& target, float degrees, float seconds);
/// To an angle about y, by the shortest way.
Tween turn(Object& target, float degrees, float seconds);
Tween fade(Graphic& target, float alpha, float seconds);
/// Fades an object with all that is below it.
Tween fade(Object& target, float alpha, float seconds);
Tween value(Slider& target, float to, float seconds);
Tween scroll(ScrollView& target, float position, float seconds);
/// Hands `apply` the eased progress, from 0 to 1, for as long as `target` lives.
Tween custom(Object& target, float seconds, std::function<void(float)> apply);

/// An empty sequence that ends with `target`, or with the target of any of its steps.
Tween sequence(Object& target);
/// One that belongs to no object.
Tween sequence();

/// Kills every tween and sequence that acts on the object or its components.
void killAll(const Object& target);

}  // namespace tween
}  // namespace chimewood
