/*
 * Bakes line art into an inked outline and, when the job has a colours drawing, a mask picture for
 * each region found plus a JSON list of their paths. The outline is rendered at the job's scale,
 * while the regions are found at scale 1, so their coordinates are in design units.
 */
#include "bake/line_art.h"

#include <array>
#include <cmath>

#include "bake/picture.h"
#include "bake/regions.h"

namespace chimewood::bake {
namespace {

Image render(const Json& picture, double scale) {
    const auto pixels = [&](int axis) {
        return static_cast<int>(std::lround(scale * double{picture.at("size")[axis]}));
    };
    return renderSvg(picture.at("svg").get_ref<const std::string&>(), pixels(0), pixels(1));
}

Asset outlineOf(const std::string& name, const Json& lines, std::array<std::uint8_t, 3> ink) {
    Image image = render(lines, lines.at("scale"));
    // Darkness becomes opacity: green 255 turns clear, 0 solid and 200 gives alpha 55. A clear
    // pixel has green 0 and would turn solid, so the drawing needs a light, opaque ground.
    for (Pixel& pixel : image.pixels) pixel = {ink[0], ink[1], ink[2], static_cast<std::uint8_t>(255 - pixel.g)};
    return pictureAsset(name, image, {{"size", lines.at("size")}, {"pivot", {0.5, 0.5}}});
}

}  // namespace

std::vector<Asset> bakeLineArt(const Entry& entry, const Path& /*scratch*/) {
    const Json& job = entry.job;
    std::vector<Asset> assets{outlineOf(entry.name, job.at("lines"), job.at("ink"))};
    if (!job.contains("colours")) return assets;

    // A region's edge is hidden under the lines, so it needs no more than design pixels.
    const Image lines = render(job.at("lines"), 1);
    const double middleX = lines.width / 2.0, middleY = lines.height / 2.0;
    Json list = Json::array();
    for (const auto& [area, mask, polygons] : findRegions(lines, render(job.at("colours"), 1))) {
        const std::string name = fmt::format("{}/{}", entry.name, list.size());
        // The pivot is the whole picture's middle in fractions of the region, and may fall outside
        // 0 to 1: with the middle at 100, a region at x 20 and 40 wide gets 2.
        const Json facts{{"size", {area.width, area.height}},
                         {"pivot", {(middleX - area.x) / area.width, (middleY - area.y) / area.height}}};
        assets.push_back(pictureAsset(name, mask, facts));

        Json paths = Json::array();
        for (const Polygon& polygon : polygons) {
            Json& path = paths.emplace_back(Json::array());
            // Points are measured from the middle with y upwards: in a 200 x 100 picture, (120,
            // 30) becomes (20, 20).
            for (const auto [x, y] : polygon) path.push_back({x - middleX, middleY - y});
        }
        list.push_back({{"picture", name}, {"paths", paths}});
    }
    assets.push_back({"data", entry.name, "json", list.dump()});
    return assets;
}

}  // namespace chimewood::bake
