#pragma once

#include "engine/scenes.h"

namespace chimewood {

inline constexpr std::string_view kFirstScene = "Boot";

/// Every scene of the app.
SceneTable sceneTable();

}  // namespace chimewood
