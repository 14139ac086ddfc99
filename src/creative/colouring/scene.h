#pragma once

#include "engine/object.h"

namespace chimewood {

/// The scenes "ColoringPage" and "ColoringFreeHand".
void buildColoringPage(Object& root);
void buildColoringFreeHand(Object& root);

}  // namespace chimewood
