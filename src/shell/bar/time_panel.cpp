/*
 * Rewrites the clock text every frame from the minutes since midnight, so 545 becomes "09:05".
 */
#include "shell/bar/time_panel.h"

namespace chimewood {

void TimePanel::onUpdate() {
    const Ref<Text> target = Timer ? Timer : TimerGui;
    if (!target) return;
    const auto minutes = time::ofDay().count();
    target->text = fmt::format("{:02}:{:02}", minutes / 60, minutes % 60);
}

}  // namespace chimewood
