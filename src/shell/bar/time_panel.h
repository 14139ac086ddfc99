#pragma once

#include "engine/engine.h"

namespace chimewood {

/// Shows the time of day as "HH:mm" on the first of its two texts that is set.
class TimePanel : public Component {
public:
    Ref<Text> Timer;
    Ref<Text> TimerGui;

private:
    void onStart() override { onUpdate(); }
    void onUpdate() override;
};

}  // namespace chimewood
