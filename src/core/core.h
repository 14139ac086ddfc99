#pragma once

// The app's state, services, helpers and behaviours, with the engine and the platform beneath them.

#include "core/ads/game_ads_ids.h"
#include "core/ads/google_ads.h"
#include "core/behaviours/ambient.h"
#include "core/behaviours/drag_n_drop.h"
#include "core/behaviours/frame_animation.h"
#include "core/constants.h"
#include "core/data_manager.h"
#include "core/firebase_init.h"
#include "core/first_copy.h"
#include "core/helpers.h"
#include "core/hints.h"
#include "core/loading_next_scene.h"
#include "core/notifications_manager.h"
#include "core/particle_helper.h"
#include "core/scene.h"
#include "core/sound_helper.h"
#include "core/while_alive.h"
#include "engine/engine.h"
#include "platform/services.h"
