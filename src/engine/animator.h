#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/tween.h"

namespace chimewood {

/// Plays one named state at a time, and holds it while disabled or inactive.
///
///     animator.addState("Open", [&panel](const Tween& timeline) {
///         panel.scale = {};
///         timeline.append(tween::scale(panel, 1, 0.4f));
///     });
class Animator : public Component {
public:
    /// Strikes the state's first pose and fills the sequence that follows. It may point at what lives as long as the
    /// animator does.
    using State = std::function<void(const Tween& timeline)>;

    /// Played at the start, unless it is empty or another state was played first.
    std::string initialState;

    void addState(std::string name, State state);
    /// Stops the current state where it stands and begins this one. An unknown name is a fault.
    void play(std::string_view name);
    const std::string& currentState() const { return current_; }
    void setSpeed(float speed);

private:
    void onStart() override;
    void onEnable() override { pace(); }
    void onDisable() override { pace(); }
    void pace() const { timeline_.setSpeed(isLive() ? speed_ : 0); }

    std::map<std::string, State, std::less<>> states_;
    std::string current_;
    Tween timeline_;
    float speed_ = 1;
};

}  // namespace chimewood
