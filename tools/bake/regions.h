#pragma once

#include <array>
#include <vector>

#include "bake/image.h"

namespace chimewood::bake {

/// A closed outline, through the corners of pixels.
using Polygon = std::vector<std::array<int, 2>>;

/// A part of a line drawing that is coloured as one.
struct Region {
    /// Where `mask` lies in the drawing.
    Area area;
    /// White, and opaque on the region and some way under the lines round it.
    Image mask;
    /// Reaches the middle of the lines. A polygon inside another is a hole.
    std::vector<Polygon> polygons;
};

/// The regions of a drawing of black lines on white, given the same drawing in flat colours.
///
/// A sliver too thin to be tapped joins the nearest region of its colour, or the nearest of all if there is none.
/// What is white, such as the glint in an eye, is in no region. Throws where two colours meet with no line between.
std::vector<Region> findRegions(const Image& lines, const Image& colours);

}  // namespace chimewood::bake
