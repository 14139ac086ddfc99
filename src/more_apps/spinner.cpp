/*
 * Switches the one shared loading cover on and off; the static calls need that copy to exist.
 */
#include "more_apps/spinner.h"

#include "platform/services.h"

namespace chimewood {

void LoadingTimerCS::show() {
    instance->object().setActive(true);
}

void LoadingTimerCS::hide() {
    instance->object().setActive(false);
}

void LoadingTimerCS::onUpdate() {
    if (platform::services().device->backKeyDown()) hide();
}

}  // namespace chimewood
