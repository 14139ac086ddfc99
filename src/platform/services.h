#pragma once

#include "platform/ads.h"
#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/notifications.h"
#include "platform/packs.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/storage.h"
#include "platform/web.h"

namespace chimewood::platform {

/// Everything outside the app that the game talks to.
struct Services {
    Ads* ads = nullptr;
    Analytics* analytics = nullptr;
    Device* device = nullptr;
    Notifications* notifications = nullptr;
    Packs* packs = nullptr;
    Preferences* preferences = nullptr;
    Storage* storage = nullptr;
    Web* web = nullptr;
};

/// The services of this run. The app fills them in before the first scene and keeps them alive until the last has
/// gone; a test may then put a scripted form in the place of any one.
Services& services();

}  // namespace chimewood::platform
