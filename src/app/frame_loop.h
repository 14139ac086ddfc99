#pragma once

#include "app/app.h"

namespace chimewood {

/// Plays the app in its window, in real time and with sound, until the window is closed.
void runFrameLoop(App& app);

}  // namespace chimewood
