#pragma once

#include "engine/engine.h"

namespace chimewood {

/// Asks for a connection. While the network is reachable it removes itself before its creation has returned.
class NoInternetPopup : public Component {
public:
    /// The open popup.
    static inline Ref<NoInternetPopup> instance;
    /// How often Try Again has closed it without a network, in this run.
    static inline int skipCount = 0;

    Ref<Fill> bg;
    Ref<Object> Popup;

    /// Closes it the first two times in a run, and after that only once the network is back.
    void TryAgain();

private:
    void onWake() override;
};

void buildNoInternetPopup(Object& root);

/// The gate before a launch. When it answers false the popup has opened, and the launch is to be abandoned.
bool passNetworkGate();

}  // namespace chimewood
