#pragma once

#include "engine/engine.h"

namespace chimewood {

/// The exit popup's strip of activities. It scrolls to its end and back once, unless it is touched.
class ExitScrollCS : public Component {
public:
    /// Badges on tiles.
    List<Ref<Object>> locks;
    Ref<ScrollView> scroll;
    Tween seq;

    /// By the strip's own numbering of its tiles. A number that no tile has is logged, and nothing else happens.
    void RedirectToMinigames(int index);
    /// Instrument types 1 to 7.
    void RedirectToInstruments(int index);
    void RedirectToDressup();

    void stopScrolling();
    void Scrolling();
    void disableLocks();

private:
    void onStart() override;
    void onUpdate() override;
    /// What every tile does first.
    void acceptTap();
    /// The tap sound, and an interstitial on every tap but the run's first.
    void fullAds();
};

void buildExitStrip(Object& root);

}  // namespace chimewood
