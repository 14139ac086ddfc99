#include "bake/picture.h"

#include <array>
#include <cmath>

namespace chimewood::bake {
namespace {

using Pair = std::array<double, 2>;

/// Clear pixels left round a trimmed picture, so that its edge is still smooth when it is turned.
constexpr int kTrimMargin = 2;

}  // namespace

Asset pictureAsset(const std::string& name, const Image& image, const Json& facts) {
    // WebP halves the size. A backdrop stays a PNG, which the app decodes far sooner and without holding it whole.
    constexpr std::size_t kLargestWebp = 2'000'000;
    if (image.pixels.size() > kLargestWebp) return {"pictures", name, "png", encodePng(image), facts};
    return {"pictures", name, "webp", encodeWebp(image), facts};
}

std::vector<Asset> bakePicture(const Entry& entry, const Path& /*scratch*/) {
    const Json& job = entry.job;
    Pair size = job.at("size");
    Pair pivot = job.at("pivot");
    const double scale = job.at("scale");
    Image image = renderSvg(job.at("svg").get_ref<const std::string&>(), static_cast<int>(std::lround(size[0] * scale)),
                            static_cast<int>(std::lround(size[1] * scale)));

    const Area visible = visibleArea(image, kTrimMargin);
    if (job.value("trim", false)) {
        size = {size[0] * visible.width / image.width, size[1] * visible.height / image.height};
        pivot = {(pivot[0] * image.width - visible.x) / visible.width,
                 (pivot[1] * image.height - visible.y) / visible.height};
        image = crop(image, visible);
    }

    Json facts{{"size", size}, {"pivot", pivot}};
    if (job.contains("border")) facts["border"] = job["border"];
    if (isOpaque(image)) facts["opaque"] = true;
    return {pictureAsset(entry.name, image, facts)};
}

}  // namespace chimewood::bake
