/*
 * Decodes image files into premultiplied surfaces and writes surfaces out as PNG. Images from
 * outside first have their size read from the file header, and are decoded only if that size is
 * within the limit.
 */
#include "desktop/images.h"

#include <SDL_image.h>
#include <webp/decode.h>

namespace chimewood::desktop {
namespace {

constexpr float kLargestOutsideImage = 2048;

float bigEndian(std::string_view file, std::size_t at, std::size_t bytes) {
    std::uint32_t value = 0;
    // The cast stops bytes from 0x80 up from being sign-extended over the earlier ones. The bytes
    // 0x04 0x38 give 4 * 256 + 56 = 1080.
    for (const char byte : file.substr(at, bytes)) value = value << 8 | static_cast<unsigned char>(byte);
    return static_cast<float>(value);
}

std::optional<Vec2> claimedSize(std::string_view file) {
    // The signature, chunk length and chunk type fill the first 16 bytes; width and height follow.
    if (file.starts_with("\x89PNG") && file.size() >= 24) return Vec2{bigEndian(file, 16, 4), bigEndian(file, 20, 4)};
    int width = 0;
    int height = 0;
    if (WebPGetInfo(reinterpret_cast<const std::uint8_t*>(file.data()), file.size(), &width, &height)) {
        return Vec2{static_cast<float>(width), static_cast<float>(height)};
    }
    if (!file.starts_with("\xff\xd8")) return std::nullopt;
    // A JPEG is a chain of segments, of which the frame header holds the size.
    for (std::size_t at = 2; at + 9 <= file.size() && file[at] == '\xff';) {
        const auto marker = static_cast<unsigned char>(file[at + 1]);
        // Markers 0xc0 to 0xcf are frame headers, except these three, which hold tables or are
        // reserved.
        const bool isFrameHeader = (marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        // After the marker, length and precision, height comes before width.
        if (isFrameHeader) return Vec2{bigEndian(file, at + 7, 2), bigEndian(file, at + 5, 2)};
        // The length leaves out the two marker bytes. Adding them also moves the loop on when the
        // length is zero.
        at += 2 + static_cast<std::size_t>(bigEndian(file, at + 2, 2));
    }
    return std::nullopt;
}

}  // namespace

Surface blankSurface(int width, int height) {
    return Surface(
        required(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kPixelFormat), "cannot make an image"));
}

Surface decodeImage(std::string_view file) {
    // Starting the decoders is the one step that is not safe on several threads at once.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP);
    const Surface decoded(IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE));
    if (!decoded) return nullptr;
    Surface converted(SDL_ConvertSurfaceFormat(decoded.get(), kPixelFormat, 0));
    for (int y = 0; converted && y < converted->h; ++y) premultiply(rowOf(*converted, y));
    return converted;
}

std::optional<Vec2> measureImage(std::string_view file) {
    const std::optional<Vec2> size = claimedSize(file);
    // The decoded pixels are dropped: decoding only proves that the file is intact.
    if (!size || std::max(size->x, size->y) > kLargestOutsideImage || !decodeImage(file)) return std::nullopt;
    return size;
}

std::span<Uint32> rowOf(SDL_Surface& surface, int y) {
    // The pitch is in bytes and may include padding, which the span leaves out.
    return {static_cast<Uint32*>(surface.pixels) + y * surface.pitch / 4, static_cast<std::size_t>(surface.w)};
}

// Must run once per image, as a second pass would darken translucent pixels again.
void premultiply(std::span<Uint32> pixels) {
    for (Uint32& pixel : pixels) {
        const Uint32 alpha = pixel >> 24;
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100.
        const auto scaled = [&](int shift) { return ((pixel >> shift & 255) * alpha + 127) / 255 << shift; };
        pixel = alpha << 24 | scaled(16) | scaled(8) | scaled(0);
    }
}

std::string encodePng(SDL_Surface& surface) {
    // Dropping the alpha channel makes the PNG opaque.
    const Surface opaque(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGB24, 0));
    // Room for the raw pixels and then some, which a PNG never exceeds.
    std::string file(static_cast<std::size_t>(surface.pitch) * surface.h + 4096, '\0');
    const Owned<SDL_RWops, SDL_RWclose> stream(SDL_RWFromMem(file.data(), static_cast<int>(file.size())));
    if (!opaque || !stream || IMG_SavePNG_RW(opaque.get(), stream.get(), SDL_FALSE) != 0) return {};
    // The stream writes into the string itself and is still open, so its position is the length of
    // the PNG.
    file.resize(SDL_RWtell(stream.get()));
    return file;
}

}  // namespace chimewood::desktop
