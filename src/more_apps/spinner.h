#pragma once

#include "core/first_copy.h"

namespace chimewood {

/// Covers the screen while the panel loads, for as long as its object is active. The back key hides it.
class LoadingTimerCS : public FirstCopy<LoadingTimerCS> {
public:
    static void show();
    static void hide();

private:
    void onFirstCopy() override { hide(); }
    void onLaterCopy() override { hide(); }
    void onUpdate() override;
};

}  // namespace chimewood
