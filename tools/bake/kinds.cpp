/*
 * Maps the kind named by an entry to the function that bakes it, its version and any preparation,
 * through one constant table.
 */
#include "bake/kinds.h"

#include <algorithm>
#include <array>

#include "bake/line_art.h"
#include "bake/picture.h"
#include "bake/sound.h"

namespace chimewood::bake {
namespace {

// A file is passed on byte for byte, and its name must have an extension: substr(1) turns ".json"
// into "json" but throws on an empty one. Without a file, the job's value is written as JSON.
std::vector<Asset> bakeData(const Entry& entry, const Path& /*scratch*/) {
    if (!entry.job.contains("file")) return {{"data", entry.name, "json", entry.job.at("value").dump()}};
    const Path file = entry.job.at("file").get<std::string>();
    return {{"data", entry.name, file.extension().string().substr(1), readFile(file)}};
}

constexpr std::array kKinds{
    Kind{.name = "picture", .version = 2, .bake = bakePicture},
    Kind{.name = "lineArt", .version = 4, .bake = bakeLineArt},
    Kind{.name = "sound", .version = 2, .bake = bakeSound, .prepare = prepareSounds},
    Kind{.name = "data", .version = 1, .bake = bakeData},
};

}  // namespace

std::span<const Kind> kinds() {
    return kKinds;
}

const Kind& kindOf(const Entry& entry) {
    const auto* kind = std::ranges::find(kKinds, entry.kind, &Kind::name);
    if (kind == kKinds.end()) throw Error("{}: unknown kind of entry", entry.where());
    return *kind;
}

}  // namespace chimewood::bake
