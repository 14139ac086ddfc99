/*
 * Writes assets into zip packs and reads them back. Each pack carries an index that maps section
 * and name to the asset's file and facts, and readers go through that index rather than the zip's
 * own listing. The archive comment holds the fingerprint, which can be read without unpacking
 * anything.
 */
#include "bake/pack.h"

#include <algorithm>

#include <zip.h>

namespace chimewood::bake {
namespace {

using Zip = Owned<zip_t, zip_discard>;

constexpr const char* kIndex = "index.json";

// The returned handle discards unsaved changes when it goes out of scope, so an exception halfway
// through writing leaves the old pack as it was.
Zip openZip(const Path& file, int flags) {
    Zip zip(zip_open(file.c_str(), flags, nullptr));
    if (!zip) throw Error("cannot open {}", file.string());
    return zip;
}

/// The bytes must stay in place until the zip is closed.
void store(zip_t* zip, const std::string& name, const std::string& bytes) {
    zip_source_t* source = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
    // libzip takes over the source only if the add succeeds, which is why the failure branch frees
    // it.
    const zip_int64_t index = zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        throw Error("cannot store {}: {}", name, zip_strerror(zip));
    }
    // Pictures and sounds are compressed already.
    zip_set_file_compression(zip, index, ZIP_CM_STORE, 0);
}

std::string fetch(zip_t* zip, const std::string& name) {
    zip_stat_t facts{};
    const Owned<zip_file_t, zip_fclose> file(zip_fopen(zip, name.c_str(), 0));
    if (!file || zip_stat(zip, name.c_str(), 0, &facts) != 0) throw Error("a pack lacks {}", name);
    std::string bytes(facts.size, '\0');
    // A failed read gives -1 and a truncated one a smaller count, so one comparison catches both.
    if (zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes)) throw Error("cannot read {}", name);
    return bytes;
}

}  // namespace

Path packFile(const Path& output, std::string_view pack) {
    return output / "packs" / fmt::format("{}.zip", pack);
}

void writePack(const Path& file, std::span<const Asset> assets, const std::string& fingerprint) {
    std::filesystem::create_directories(file.parent_path());
    // Truncating starts from an empty archive, so assets of the former pack do not linger.
    Zip zip = openZip(file, ZIP_CREATE | ZIP_TRUNCATE);
    Json index{{"pictures", Json::object()}, {"sounds", Json::object()}, {"data", Json::object()}};
    for (const Asset& asset : assets) {
        const std::string name = fmt::format("{}/{}.{}", asset.section, asset.name, asset.extension);
        store(zip.get(), name, asset.bytes);
        (index[asset.section][asset.name] = asset.facts)["file"] = name;
    }
    // Kept in a variable because libzip reads the text only at zip_close; a temporary would be
    // gone by then.
    const std::string indexText = index.dump();
    store(zip.get(), kIndex, indexText);
    zip_set_archive_comment(zip.get(), fingerprint.data(), fingerprint.size());

    // libzip writes beside the file and renames, and frees the archive only if all went well.
    if (zip_close(zip.get()) != 0) throw Error("cannot write {}: {}", file.string(), zip_strerror(zip.get()));
    // A successful close has already freed the archive, so the handle must let go or it would be
    // freed twice.
    std::ignore = zip.release();
}

std::string packFingerprint(const Path& file) {
    // Opened without openZip because a missing pack is an ordinary case here, not an error.
    const Zip zip(zip_open(file.c_str(), ZIP_RDONLY, nullptr));
    const char* comment = zip ? zip_get_archive_comment(zip.get(), nullptr, 0) : nullptr;
    return comment ? comment : "";
}

std::vector<Asset> readAssets(const Path& output, const std::string& section, std::string_view selection) {
    std::vector<Asset> assets;
    for (const std::string_view pack : kPacks) {
        const Zip zip = openZip(packFile(output, pack), ZIP_RDONLY);
        const Json index = Json::parse(fetch(zip.get(), kIndex));
        for (const auto& [name, facts] : index.at(section).items()) {
            // A pack's own name takes in everything it holds; in other packs the same text still
            // works as a prefix.
            if (pack != selection && !name.starts_with(selection)) continue;
            const std::string file = facts.at("file");
            assets.push_back({section, name, file.substr(file.rfind('.') + 1), fetch(zip.get(), file), facts});
        }
    }
    // Each pack was read in turn, so their names must be merged into one order.
    std::ranges::sort(assets, {}, &Asset::name);
    return assets;
}

}  // namespace chimewood::bake
