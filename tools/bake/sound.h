#pragma once

#include <span>
#include <vector>

#include "bake/entry.h"

namespace chimewood::bake {

/// Records all the speech that the entries need.
void prepareSounds(std::span<const Entry* const> entries, const Path& scratch);

/// Renders a job that `sound` in lib/sounds.lua made, as one trimmed, levelled and faded Ogg Vorbis file.
std::vector<Asset> bakeSound(const Entry& entry, const Path& scratch);

}  // namespace chimewood::bake
