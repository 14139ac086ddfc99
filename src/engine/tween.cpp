/*
 * Builds tweens as shared nodes. A factory registers a node with the core's tween list and gives
 * it a `begin` function, which reads the start value and returns the function that applies the
 * progress t. The chained setters change that same node and return another handle on it, so calls
 * can follow one another in one expression. Sequences place other nodes on their own timeline and
 * grow their duration to fit. Setters and sequence calls fault on an empty handle.
 */
#include "engine/tween.h"

#include "engine/fault.h"
#include "engine/graphics.h"
#include "engine/internal/core.h"
#include "engine/ui.h"

namespace chimewood {
namespace {

using detail::TweenNode;

TweenNode& required(const std::shared_ptr<TweenNode>& node) {
    if (!node) fault("an empty tween handle was used");
    return *node;
}

void place(TweenNode& sequence, const std::shared_ptr<TweenNode>& step, float at) {
    required(step).isStep = true;
    sequence.steps.push_back({at, step});
    sequence.lastStepAt = at;
    // The step's length is read here, once, so a step must be fully set up before it is placed. In
    // a sequence of 0.5 s, a step of 0.3 s joined at 0 leaves the duration at 0.5, and one of 0.8
    // s raises it to 0.8.
    sequence.duration = std::max(sequence.duration, at + step->totalDuration());
}

Tween start(Object& target, float seconds, std::function<TweenNode::Apply()> begin) {
    auto node = core().tweens.add(&target);
    node->duration = seconds;
    node->ease = Ease::OutQuad;
    node->begin = std::move(begin);
    return Tween(std::move(node));
}

/// `field` belongs to `target` or to one of its components.
template <class T>
Tween change(Object& target, T& field, T to, float seconds) {
    // The outer function copies the start value when it runs, not when the tween is made, so a
    // step late in a sequence starts from what the field holds by then. The field itself is held
    // by reference and must live as long as the tween can act on it.
    return start(target, seconds,
                 [&field, to] { return [&field, from = field, to](float t) { field = mix(from, to, t); }; });
}

Tween changeAngle(Object& target, float& angle, float to, float seconds) {
    return start(target, seconds, [&angle, to] {
        // The remainder is the signed difference brought into -180 to 180, so `from` is the start
        // angle restated as its equal nearest to `to`. From 350 to 10 the difference is -340, the
        // remainder 20 and `from` -10, and the angle runs from -10 to 10.
        return [&angle, from = to - std::remainder(to - angle, 360.0f), to](float t) { angle = mix(from, to, t); };
    });
}

}  // namespace

Tween Tween::ease(Ease curve) const {
    required(node_).ease = curve;
    return *this;
}

Tween Tween::delay(float seconds) const {
    required(node_).delay = seconds;
    return *this;
}

Tween Tween::loops(int count, Loop kind) const {
    required(node_).loops = count;
    node_->loop = kind;
    return *this;
}

Tween Tween::onComplete(Action action) const {
    required(node_).onComplete = std::move(action);
    return *this;
}

Tween Tween::onEnd(Action action) const {
    required(node_).onEnd = std::move(action);
    return *this;
}

Tween Tween::append(const Tween& step) const {
    TweenNode& sequence = required(node_);
    // The duration is where the longest step so far ends, so the new step waits for all of them
    // and not just for the last one added.
    place(sequence, step.node_, sequence.duration);
    return *this;
}

Tween Tween::join(const Tween& step) const {
    TweenNode& sequence = required(node_);
    place(sequence, step.node_, sequence.lastStepAt);
    return *this;
}

Tween Tween::wait(float seconds) const {
    TweenNode& sequence = required(node_);
    // Makes a join after a wait start together with the wait. At a duration of 1, a wait of 0.5
    // leaves lastStepAt at 1 and the duration at 1.5, so a join starts at 1 and an append at 1.5.
    sequence.lastStepAt = sequence.duration;
    sequence.duration += seconds;
    return *this;
}

Tween Tween::call(Action action) const {
    // This node is made directly and not through the core's list, so it plays only as a step of
    // the sequence.
    return append(Tween(std::make_shared<TweenNode>()).onComplete(std::move(action)));
}

bool Tween::isActive() const {
    return node_ && !node_->ended && !node_->hasLostTarget();
}

void Tween::kill() const {
    // The local copy keeps the node alive through the call, even if something that kill sets off
    // replaces this handle.
    if (const auto node = node_) node->kill();
}

void Tween::setSpeed(float speed) const {
    if (node_) node_->speed = speed;
}

namespace tween {

Tween move(Object& target, Vec2 world, float seconds) {
    return start(target, seconds, [&target, world] {
        return [&target, from = target.position(), world](float t) { target.setPosition(mix(from, world, t)); };
    });
}

Tween moveLocal(Object& target, Vec2 local, float seconds) {
    return change(target, target.localPosition, local, seconds);
}

Tween jump(Object& target, Vec2 world, float height, int hops, float seconds) {
    const auto begin = [=, &target] {
        return [=, &target, from = target.position()](float t) {
            // `hop` is the progress within the current arc, and 4 * hop * (1 - hop) is a parabola
            // with 0 at both ends and 1 in the middle. With 2 hops, t = 0.25 gives a hop of 0.5
            // and the full height. At t = 1 fmod gives 0, so the target lands on `world` itself.
            const float hop = std::fmod(t * static_cast<float>(hops), 1.0f);
            target.setPosition(mix(from, world, t) + Vec2{0, 4 * height * hop * (1 - hop)});
        };
    };
    // Replaces the out-quad curve that `start` sets, so that the hops take equal times.
    return start(target, seconds, begin).ease(Ease::Linear);
}

Tween scale(Object& target, Vec2 to, float seconds) {
    return change(target, target.scale, to, seconds);
}

Tween scale(Object& target, float to, float seconds) {
    return scale(target, uniform(to), seconds);
}

Tween rotate(Object& target, float degrees, float seconds) {
    return changeAngle(target, target.rotation, degrees, seconds);
}

Tween spin(Object& target, float degrees, float seconds) {
    // Without the remainder, going from 0 to 720 makes two full turns, where `rotate` would show
    // no motion.
    return change(target, target.rotation, degrees, seconds);
}

Tween turn(Object& target, float degrees, float seconds) {
    return changeAngle(target, target.turn, degrees, seconds);
}

Tween fade(Graphic& target, float alpha, float seconds) {
    return change(target.object(), target.color.a, alpha, seconds);
}

Tween fade(Object& target, float alpha, float seconds) {
    return change(target, target.alpha, alpha, seconds);
}

Tween value(Slider& target, float to, float seconds) {
    return start(target.object(), seconds, [&target, to] {
        return [&target, from = target.value(), to](float t) { target.setValue(mix(from, to, t)); };
    });
}

Tween scroll(ScrollView& target, float position, float seconds) {
    return start(target.object(), seconds, [&target, position] {
        return [&target, from = target.position(), position](float t) { target.setPosition(mix(from, position, t)); };
    });
}

Tween custom(Object& target, float seconds, std::function<void(float)> apply) {
    return start(target, seconds, [apply = std::move(apply)] { return apply; });
}

Tween sequence(Object& target) {
    return Tween(core().tweens.add(&target));
}

Tween sequence() {
    return Tween(core().tweens.add(nullptr));
}

void killAll(const Object& target) {
    core().tweens.killAll(target);
}

}  // namespace tween
}  // namespace chimewood
