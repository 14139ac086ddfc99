#pragma once

#include <string>

#include "engine/assets.h"
#include "engine/routine.h"
#include "platform/web.h"

/// Web requests for routines to await. Each fills in its last argument, and is abandoned if the routine ends first.
namespace chimewood::more_apps {

Routine fetch(std::string url, platform::WebRequest& answer);

/// Logs why and leaves `icon` empty when the request fails, or brings something that cannot be shown.
Routine fetchIcon(std::string url, Sprite& icon);

}  // namespace chimewood::more_apps
