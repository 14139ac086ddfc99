/*
 * Lets the popup stay only while the network is unreachable, so that the gate can answer by
 * whether one is open.
 */
#include "shell/popups/no_internet_popup.h"

#include "core/core.h"
#include "shell/popup_provider.h"

namespace chimewood {

void NoInternetPopup::onWake() {
    // This returns before instance is assigned, so passNetworkGate finds no popup from this call
    // and lets the launch go on.
    if (UtilsHelper::isConnectedToInternet()) {
        destroy(object());
        return;
    }
    instance = this;
    Popup->scale = {};
    AnimHelperCS::fadeAnim(*bg, 0, 0.8f, 1);
    AnimHelperCS::scaleAnim(*Popup, {1, 1}, 0.5f, 0, Ease::OutBack);
}

void NoInternetPopup::TryAgain() {
    constexpr int kFreeSkips = 2;
    if (skipCount < kFreeSkips) {
        ++skipCount;
    } else if (!UtilsHelper::isConnectedToInternet()) {
        return;
    }
    SoundHelperCS::instance->playTapSounds();
    destroy(object());
}

bool passNetworkGate() {
    CommonPrefabHandler::instance->showNoInternetPopup();
    return !NoInternetPopup::instance;
}

}  // namespace chimewood
