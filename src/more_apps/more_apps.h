#pragma once

// Cross-promotion: the publisher's other apps, as a panel of tiles and as icon ads.

#include "more_apps/catalogue_loader.h"
#include "more_apps/icon_ads.h"
#include "more_apps/panel.h"
#include "more_apps/spinner.h"
#include "more_apps/templates.h"
