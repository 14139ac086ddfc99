#pragma once

#include "engine/engine.h"

namespace chimewood {

/// The choice of a character, as a scene of its own.
void buildDressup(Object& root);
void buildDressupGirl(Object& root);
void buildDressupBoy(Object& root);

}  // namespace chimewood
