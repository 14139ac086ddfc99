/*
 * Draws SVG text into straight-alpha pixels, measures and cuts them, and converts them to and from
 * PNG and WebP. The Image struct is the common currency: renderSvg and decodeImage produce one,
 * visibleArea finds the part that crop then copies out, and the encoders turn one into file bytes.
 * Nothing is kept between calls, and failures reported by the libraries become Error exceptions.
 */
#include "bake/image.h"

#include <algorithm>

#include <librsvg/rsvg.h>
#include <png.h>
#include <webp/decode.h>
#include <webp/encode.h>

#include "bake/support.h"

namespace chimewood::bake {
namespace {

constexpr int kOpaque = 255;

// Takes over the GError, which is freed as the exception leaves, after its text has gone into the
// message.
[[noreturn]] void failSvg(GError* raised) {
    const Owned<GError, g_error_free> error(raised);
    throw Error("broken SVG: {}", g_strchomp(error->message));
}

// Cairo stores colour multiplied by alpha, with alpha in the top byte, so each channel is divided
// by alpha again. Adding half of alpha rounds to nearest: 0x80400000 has alpha 128 and red 64, and
// (64 * 255 + 64) / 128 gives red 128. Alpha 0 returns early, since it would divide by zero.
Pixel unpremultiply(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>((((argb >> shift) & 0xff) * kOpaque + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

Image decodePng(std::string_view png) {
    png_image header{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&header, png.data(), png.size())) throw Error("{}", header.message);
    // Asking for RGBA between the two calls makes libpng convert whatever the file holds to four
    // bytes a pixel, the layout of Pixel.
    header.format = PNG_FORMAT_RGBA;
    Image image{static_cast<int>(header.width), static_cast<int>(header.height)};
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    if (!png_image_finish_read(&header, nullptr, image.pixels.data(), 0, nullptr)) throw Error("{}", header.message);
    return image;
}

}  // namespace

Image renderSvg(std::string_view svg, int width, int height) {
    constexpr int kLargestTexture = 8192;
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestTexture) {
        throw Error("{} x {} pixels is not a usable size", width, height);
    }
    // GLib requires an error pointer to be null before the call that may set it.
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!document) failSvg(error);

    // Cairo draws straight into this zeroed, and so fully clear, buffer. It is declared before the
    // surface so that it outlives it.
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(width) * height);
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(document.get(), context.get(), &viewport, &error)) failSvg(error);
    // Cairo may hold back drawing, so it must be flushed before the buffer is read directly.
    cairo_surface_flush(surface.get());

    Image image{width, height, std::vector<Pixel>(argb.size())};
    std::ranges::transform(argb, image.pixels.begin(), unpremultiply);
    return image;
}

bool isOpaque(const Image& image) {
    return std::ranges::all_of(image.pixels, [](Pixel pixel) { return pixel.a == kOpaque; });
}

// The right and bottom bounds are exclusive. In a 10 x 10 image whose one visible pixel is at (5,
// 7), a margin of 2 widens 5..6 by 7..8 to 3..8 by 5..10, which returns {3, 5, 5, 5}.
Area visibleArea(const Image& image, int margin) {
    int left = image.width, top = image.height, right = 0, bottom = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y).a == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    // A visible pixel sets right to at least 1, so 0 means that none was found.
    if (right == 0) throw Error("the picture is blank");
    left = std::max(0, left - margin);
    top = std::max(0, top - margin);
    return {left, top, std::min(image.width, right + margin) - left, std::min(image.height, bottom + margin) - top};
}

// The area must lie within the image, because rows are copied through a bare pointer.
Image crop(const Image& image, Area area) {
    Image part{area.width, area.height};
    for (int y = area.y; y < area.y + area.height; ++y) {
        const Pixel* row = &image.at(area.x, y);
        part.pixels.insert(part.pixels.end(), row, row + area.width);
    }
    return part;
}

std::string encodePng(const Image& image) {
    png_image header{.version = PNG_IMAGE_VERSION,
                     .width = static_cast<png_uint_32>(image.width),
                     .height = static_cast<png_uint_32>(image.height),
                     .format = PNG_FORMAT_RGBA};
    const void* rows = image.pixels.data();
    // Declared outside the branch because `rows` may point into it until the file is written.
    std::vector<std::uint8_t> rgb;
    if (isOpaque(image)) {
        rgb.reserve(image.pixels.size() * 3);
        for (const Pixel pixel : image.pixels) rgb.insert(rgb.end(), {pixel.r, pixel.g, pixel.b});
        header.format = PNG_FORMAT_RGB;
        rows = rgb.data();
    }
    // The bound depends on the header's format, so it is taken after RGB or RGBA is settled.
    // Writing then replaces `size` with the true length, to which the string is cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&header, png.data(), &size, 0, rows, 0, nullptr)) throw Error("{}", header.message);
    return png.substr(0, size);
}

std::string encodeWebp(const Image& image) {
    // Higher efforts take several times as long to save a few parts in a hundred.
    constexpr int kEffort = 3;
    WebPConfig config;
    WebPPicture picture;
    if (!WebPConfigInit(&config) || !WebPConfigLosslessPreset(&config, kEffort) || !WebPPictureInit(&picture)) {
        throw Error("the WebP library does not match its headers");
    }
    // This frees the buffers inside the picture, not the struct, which is on the stack.
    const Owned<WebPPicture, WebPPictureFree> pixels(&picture);
    std::string file;
    // Must be set before the import, which would otherwise convert the pixels to YUV and lose
    // colour.
    picture.use_argb = 1;
    picture.width = image.width;
    picture.height = image.height;
    picture.custom_ptr = &file;
    // The encoder hands over the file in pieces; returning 1 tells it to go on.
    picture.writer = [](const std::uint8_t* bytes, std::size_t count, const WebPPicture* from) {
        static_cast<std::string*>(from->custom_ptr)->append(reinterpret_cast<const char*>(bytes), count);
        return 1;
    };
    if (!WebPPictureImportRGBA(&picture, &image.pixels.front().r, image.width * 4) || !WebPEncode(&config, &picture)) {
        throw Error("WebP error {}", static_cast<int>(picture.error_code));
    }
    return file;
}

Image decodeImage(std::string_view file) {
    const auto* const bytes = reinterpret_cast<const std::uint8_t*>(file.data());
    Image image;
    // Whatever lacks a valid WebP header is tried as PNG, so bytes that are neither fail with
    // libpng's message.
    if (!WebPGetInfo(bytes, file.size(), &image.width, &image.height)) return decodePng(file);
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    if (!WebPDecodeRGBAInto(bytes, file.size(), &image.pixels.front().r, image.pixels.size() * 4, image.width * 4)) {
        throw Error("a damaged WebP file");
    }
    return image;
}

}  // namespace chimewood::bake
