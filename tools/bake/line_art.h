#pragma once

#include <vector>

#include "bake/entry.h"

namespace chimewood::bake {

/// Bakes a job of `lineArt` in lib/pictures.lua: the outline's picture and, if asked for, the regions' pictures and
/// data.
std::vector<Asset> bakeLineArt(const Entry& entry, const Path& scratch);

}  // namespace chimewood::bake
