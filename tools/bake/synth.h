#pragma once

#include "bake/clip.h"
#include "bake/support.h"

namespace chimewood::bake {

/// One oscillator through optional filters, with pitch, volume and cut-offs following curves.
Clip synthesise(const Json& voice);

}  // namespace chimewood::bake
