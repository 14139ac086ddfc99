#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace chimewood::bake {

/// Straight alpha: the colour is not multiplied by it.
struct Pixel {
    std::uint8_t r, g, b, a;
    bool operator==(const Pixel&) const = default;
};

struct Area {
    int x, y, width, height;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;  ///< Row by row from the top.

    Pixel& at(int x, int y) { return pixels[y * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[y * width + x]; }
};

/// Draws a whole SVG document so that it fills the given number of pixels.
Image renderSvg(std::string_view svg, int width, int height);

bool isOpaque(const Image& image);

/// The smallest area that holds all that is visible, widened by `margin` where there is room. Throws if nothing is.
Area visibleArea(const Image& image, int margin);

Image crop(const Image& image, Area area);

/// RGB when the image is opaque, else RGBA.
std::string encodePng(const Image& image);
/// Lossless.
std::string encodeWebp(const Image& image);
/// Either of the two.
Image decodeImage(std::string_view file);

}  // namespace chimewood::bake
