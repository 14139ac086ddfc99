#pragma once

// The whole widget kit, with the engine beneath it.

#include "engine/engine.h"
#include "kit/backdrop.h"
#include "kit/motion.h"
#include "kit/palette.h"
#include "kit/widgets.h"
