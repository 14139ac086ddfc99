#pragma once

#include "creative/dress_up/doll.h"
#include "engine/engine.h"

namespace chimewood {

/// The choice of a character, as a scene of its own.
void buildDressup(Object& root);
void buildDressupGirl(Object& root);
void buildDressupBoy(Object& root);

namespace dress_up {

/// The girl's screen, in any wardrobe with her seven categories.
void buildGirlScreen(Object& root, const Wardrobe& wardrobe);

}  // namespace dress_up

}  // namespace chimewood
