/*
 * Keeps baked assets as CBOR files, each named by a hash of the entry's kind, kind version, name
 * and job.
 */
#include "bake/cache.h"

#include "bake/kinds.h"

namespace chimewood::bake {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Asset, section, name, extension, bytes, facts)

namespace {

// CBOR, unlike JSON text, carries a string's bytes as they are.
std::string toCbor(const Json& value) {
    std::string bytes;
    Json::to_cbor(value, bytes);
    return bytes;
}

}  // namespace

// Raising a kind's version gives its entries new keys and so bakes them again. The pack and the
// recipe's path are not hashed themselves.
std::string Cache::keyOf(const Entry& entry) {
    return digest(fmt::format("{} {} {} ", entry.kind, kindOf(entry).version, entry.name) + toCbor(entry.job));
}

std::optional<std::vector<Asset>> Cache::load(const std::string& key) const {
    if (!std::filesystem::exists(folder_ / key)) return std::nullopt;
    const Json stored = Json::from_cbor(readFile(folder_ / key), /*strict=*/true, /*allow_exceptions=*/false);
    // Bytes that do not parse become a discarded value, which is no array, so damage counts as a
    // miss.
    if (!stored.is_array()) return std::nullopt;
    return stored.get<std::vector<Asset>>();
}

void Cache::store(const std::string& key, const std::vector<Asset>& assets) const {
    writeFile(folder_ / key, toCbor(assets));
}

}  // namespace chimewood::bake
