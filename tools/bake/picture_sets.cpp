#include "bake/picture_sets.h"

namespace chimewood::bake {

// Parsing all of a set would take longer than the rest of an idle bake. The pinned files are indented with tabs, so
// the records can be found by their indentation and parsed when asked for.
PictureSet::PictureSet(const Path& iconsJson, double side) : text_(readFile(iconsJson)), side_(side) {
    constexpr std::string_view kOpening = "\n\t\t\"";
    constexpr std::string_view kClosing = "\n\t\t}";
    const std::string_view text = text_;
    for (auto at = text.find(kOpening); at != text.npos; at = text.find(kOpening, at)) {
        at += kOpening.size();
        const std::string_view name = text.substr(at, text.find('"', at) - at);
        const auto record = at + name.size() + std::string_view("\": ").size();
        if (record >= text.size() || text[record] != '{') continue;
        at = text.find(kClosing, record);
        records_.emplace(name, text.substr(record, at + kClosing.size() - record));
    }
    if (records_.empty()) throw Error("{} holds no pictures", iconsJson.string());
}

std::optional<PictureSet::Picture> PictureSet::find(std::string_view name) const {
    const auto found = records_.find(name);
    if (found == records_.end()) return std::nullopt;
    const Json record = Json::parse(found->second);
    if (record.contains("parent")) return find(record["parent"].get<std::string>());
    return Picture{record.at("body"), record.value("width", side_), record.value("height", side_)};
}

}  // namespace chimewood::bake
