#pragma once

#include "engine/object.h"
#include "more_apps/icon_ads.h"

namespace chimewood::more_apps {

/// The panel's template. Instantiating it is all that opening the panel takes.
void buildPanel(Object& root);

/// Adds what the rest of the run counts on: the spinner, and a first panel that loads in the background. The analytics,
/// sound and state services must be in the same scene or already running.
void addToBootScene(Object& root);

/// Adds a row of `count` icon ads, each `size` wide and high, centred on `at` and `1.15 * size` apart. The row fills
/// itself when it is first active; slots that get no app are hidden.
MoreAppIconGridDataCS& addIconAds(Object& parent, int count, Vec2 at = {}, float size = 1.6f);

}  // namespace chimewood::more_apps
