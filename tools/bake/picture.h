#pragma once

#include <vector>

#include "bake/entry.h"
#include "bake/image.h"

namespace chimewood::bake {

/// An image as it is stored in a pack.
Asset pictureAsset(const std::string& name, const Image& image, const Json& facts);

/// Renders a job that `pictureJob` in lib/pictures.lua made.
std::vector<Asset> bakePicture(const Entry& entry, const Path& scratch);

}  // namespace chimewood::bake
