#pragma once

#include <vector>

#include "bake/entry.h"

namespace chimewood::bake {

/// Renders a job that `pictureJob` in lib/pictures.lua made, as one PNG.
std::vector<Asset> bakePicture(const Entry& entry, const Path& scratch);

}  // namespace chimewood::bake
