/*
 * Plays tweens and sequences by turning clock time into eased progress. Advancing the list adds
 * the time since the last advance, scaled by speed, to a node and hands it the total. The node
 * works out its cycle, then sets its value through the apply function or passes the time on to its
 * steps. Killing a node only marks it, and the next advance drops it from the list, so callbacks
 * may kill or add tweens during the walk.
 */
#include "engine/internal/tweens.h"

#include <algorithm>

#include "engine/fault.h"
#include "engine/internal/core.h"

namespace chimewood {
namespace {

// Four parabolas that meet at 1. Where t * 2.75 is 2, the second arc gives 0.25 + 0.75 and the
// third 0.0625 + 0.9375. Each opens upwards, so `top` is the lowest value of its arc.
float bounce(float t) {
    constexpr float kSpan = 2.75f;
    const auto arc = [t](float centre, float top) { return (t * kSpan - centre) * (t * kSpan - centre) + top; };
    if (t < 1 / kSpan) return arc(0, 0);
    if (t < 2 / kSpan) return arc(1.5f, 0.75f);
    if (t < 2.5f / kSpan) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.70158f;
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - rest * rest;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::OutCubic: return 1 - rest * rest * rest;
        case Ease::InOutSine: return (1 - std::cos(radians(180 * t))) / 2;
        case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case Ease::OutBack: return 1 - eased(Ease::InBack, rest);
        case Ease::OutBounce: return bounce(t);
    }
    return t;
}

}  // namespace

using detail::TweenNode;

// Returning 1 from the end onwards also keeps a zero duration out of the division.
float TweenNode::progress(float time) const {
    return time >= duration ? 1 : eased(ease, std::max(time, 0.0f) / duration);
}

void TweenNode::advanceTo(double time) {
    time -= delay;
    if (ended || time < -Clock::kSlack) return;

    const bool over =
        duration <= 0 || (loops != kForever && time + Clock::kSlack >= duration * static_cast<double>(loops));
    // With a duration of 2 and 3 loops, time 5 lies 1 into cycle 2. From time 6 on it is over, and
    // shows the end of cycle 2.
    const int cycle = over ? std::max(loops - 1, 0) : static_cast<int>(time / duration);
    // A long frame can pass whole cycles. They are still played to their ends, so that the
    // callbacks of their steps run.
    while (cycle_ < cycle && !ended) {
        play(duration);
        ++cycle_;
        rewindSteps(loop == Loop::Restart);
    }
    play(over ? duration : static_cast<float>(time - duration * static_cast<double>(cycle)));
    // The flag goes up before the callbacks. A node that was killed or lost its target during
    // `play` calls neither of them here.
    if (!over || std::exchange(ended, true)) return;
    guarded(onComplete);
    guarded(onEnd);
}

void TweenNode::play(float time) {
    if (hasLostTarget()) ended = true;
    if (ended) return;

    if (loop == Loop::Yoyo && cycle_ % 2 == 1) {
        pose(duration - time);
    } else if (begin) {
        if (!apply_) apply_ = begin();
        apply_(progress(time));
    } else {
        // The ease of a sequence bends the time that its steps see.
        const float reached = progress(time) * duration;
        // By index, since a callback may append to its own sequence.
        for (std::size_t i = 0; i < steps.size() && !ended; ++i) {
            TweenNode& step = *steps[i].node;
            if (step.ended) continue;
            step.advanceTo(reached - steps[i].at);
            lost_ = step.hasLostTarget();
            if (hasLostTarget()) ended = true;
        }
    }
}

void TweenNode::pose(float time) {
    if (hasLostTarget()) return;
    if (apply_) apply_(progress(time));
    // Later steps go back to their starts first, so that the current one has the last word.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        TweenNode& node = *step->node;
        if (time <= step->at + node.totalDuration()) node.pose(time - step->at - node.delay);
    }
}

void TweenNode::rewindSteps(bool rereadStarts) {
    for (const Step& step : steps) {
        step.node->ended = false;
        step.node->cycle_ = 0;
        // Without the function, the next `play` calls `begin` again and starts from the value of
        // that moment.
        if (rereadStarts) step.node->apply_ = nullptr;
        step.node->rewindSteps(rereadStarts);
    }
}

void TweenNode::kill() {
    if (!std::exchange(ended, true) && !hasLostTarget()) guarded(onEnd);
}

bool TweenNode::actsOn(const Object& object) const {
    if (target && target->get() == &object) return true;
    return std::ranges::any_of(steps, [&](const Step& step) { return step.node->actsOn(object); });
}

std::shared_ptr<TweenNode> Tweens::add(Object* target) {
    auto node = std::make_shared<TweenNode>();
    if (target) node->target = Ref<Object>(target);
    node->overlay = target && target->isOverlay();
    node->steppedAt = core().clock.now(node->overlay);
    return running_.emplace_back(std::move(node));
}

void Tweens::advance() {
    const Clock& clock = core().clock;
    // The count is taken first, so tweens added by callbacks wait for the next advance.
    for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
        TweenNode& node = *running_[i];
        if (node.isStep || !clock.runs(node.overlay)) continue;
        const double now = clock.now(node.overlay);
        node.elapsed += (now - std::exchange(node.steppedAt, now)) * node.speed;
        if (node.speed > 0 && !guarded([&node] { node.advanceTo(node.elapsed); })) node.ended = true;
    }
    // A step stays alive through the sequence that holds it.
    std::erase_if(running_, [](const auto& node) { return node->isStep || node->ended || node->hasLostTarget(); });
}

void Tweens::killAll(const Object& target) {
    for (std::size_t i = 0, count = running_.size(); i < count; ++i) {
        if (!running_[i]->isStep && running_[i]->actsOn(target)) running_[i]->kill();
    }
}

}  // namespace chimewood
