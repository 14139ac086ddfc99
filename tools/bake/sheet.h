#pragma once

#include <span>
#include <string>

#include "bake/entry.h"

namespace chimewood::bake {

/// A PNG that shows the pictures in a grid, each with its name, its size and a dot at its pivot.
std::string contactSheet(std::span<const Asset> pictures);

}  // namespace chimewood::bake
