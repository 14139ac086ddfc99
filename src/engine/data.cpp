/*
 * Parses a JSON asset and hands out views of its nodes. Each `Data` points at one node but shares
 * ownership of the whole parsed tree, so an entry can outlive the `Data` it was taken from.
 */
#include "engine/data.h"

#include <nlohmann/json.hpp>

#include "engine/assets.h"

namespace chimewood {
namespace {

using Json = nlohmann::json;

const Json& json(const std::shared_ptr<const void>& value) {
    return *static_cast<const Json*>(value.get());
}

}  // namespace

Data Data::load(std::string_view assetName) {
    return Data(std::make_shared<const Json>(Json::parse(fileAsset(assetName))));
}

Data Data::operator[](std::string_view key) const {
    // Shares the count of `value_` but points at the member; `at` throws when the key is absent.
    return Data({value_, &json(value_).at(key)});
}

bool Data::has(std::string_view key) const {
    return json(value_).contains(key);
}

std::vector<Data> Data::items() const {
    std::vector<Data> entries;
    for (const Json& entry : json(value_)) entries.push_back(Data({value_, &entry}));
    return entries;
}

float Data::number() const {
    return json(value_).get<float>();
}

std::string Data::text() const {
    return json(value_).get<std::string>();
}

Vec2 Data::point() const {
    // Entries after the second are ignored; fewer than two throw.
    return {json(value_).at(0).get<float>(), json(value_).at(1).get<float>()};
}

}  // namespace chimewood
