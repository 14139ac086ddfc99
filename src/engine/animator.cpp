/*
 * Switches between named states by killing the running timeline and letting the chosen state fill
 * a new one.
 */
#include "engine/animator.h"

#include "engine/fault.h"

namespace chimewood {

void Animator::addState(std::string name, State state) {
    states_.insert_or_assign(std::move(name), std::move(state));
}

void Animator::play(std::string_view name) {
    const auto state = states_.find(name);
    if (state == states_.end()) fault("unknown animator state \"" + std::string(name) + '"');
    timeline_.kill();
    current_ = state->first;
    timeline_ = tween::sequence(object());
    // Sets the speed before the state fills the timeline, so a disabled animator holds it at 0
    // from the outset.
    pace();
    state->second(timeline_);
}

void Animator::setSpeed(float speed) {
    speed_ = speed;
    pace();
}

void Animator::onStart() {
    if (current_.empty() && !initialState.empty()) play(initialState);
}

}  // namespace chimewood
