#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/object.h"
#include "engine/tween.h"

namespace chimewood {

/// A tween when it has `begin`, otherwise a sequence.
struct detail::TweenNode {
    using Apply = std::function<void(float)>;

    struct Step {
        float at;
        std::shared_ptr<TweenNode> node;
    };

    /// Plays forwards up to a time, counted from before the delay.
    void advanceTo(double time);
    void kill();
    float totalDuration() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }
    bool hasLostTarget() const { return lost_ || (target && !*target); }
    bool actsOn(const Object& object) const;

    std::optional<Ref<Object>> target;
    /// Reads the start value, and gives the function that sets the value for an eased progress.
    std::function<Apply()> begin;
    std::vector<Step> steps;
    float lastStepAt = 0;

    float duration = 0;
    float delay = 0;
    Ease ease = Ease::Linear;
    int loops = 1;
    Loop loop = Loop::Restart;
    Action onComplete;
    Action onEnd;

    bool ended = false;
    /// A step is driven by its sequence, any other node by the clock.
    bool isStep = false;
    bool overlay = false;
    float speed = 1;
    double elapsed = 0;
    double steppedAt = 0;

private:
    /// `time` is within the current cycle.
    void play(float time);
    /// Shows the state at a time without reading start values or calling back, for the way back of a yoyo.
    void pose(float time);
    void rewindSteps(bool rereadStarts);
    float progress(float time) const;

    Apply apply_;
    int cycle_ = 0;
    bool lost_ = false;
};

/// The running tweens.
class Tweens {
public:
    std::shared_ptr<detail::TweenNode> add(Object* target);
    void advance();
    void killAll(const Object& target);

private:
    std::vector<std::shared_ptr<detail::TweenNode>> running_;
};

}  // namespace chimewood
