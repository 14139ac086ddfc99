#pragma once

// All that an activity is written against: the shell, with the core, the kit and the engine beneath it.

#include "core/core.h"
#include "kit/kit.h"
#include "shell/activity.h"
#include "shell/bar/button_bar.h"
#include "shell/bar/ui_manager.h"
#include "shell/popup_provider.h"
#include "shell/popups/appreciation_popup.h"
#include "shell/popups/no_internet_popup.h"
