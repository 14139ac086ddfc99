#pragma once

#include "engine/object.h"

namespace chimewood {

/// Adds the services that last the whole run to the boot scene. Call it before adding anything that uses them.
void addCoreServices(Object& root);

/// Adds a copy of the analytics bridge, so that loading the scene sends its screen view.
void addScreenView(Object& root);

/// The scene "LoadingPlayarea".
void buildLoadingPlayarea(Object& root);

}  // namespace chimewood
