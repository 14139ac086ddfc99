/*
 * Serves assets from zip files whose index.json lists pictures, sounds and other data by name.
 * Mounting a pack copies its index into entries_, so lookups need no file access. Contents are
 * read from the archive on each request, under the mutex, while sounds are decoded after it has
 * been released.
 */
#include "desktop/pack_library.h"

#include <span>

#include <nlohmann/json.hpp>
#include <sndfile.h>
#include <zip.h>

#include "desktop/images.h"
#include "engine/log.h"
#include "engine/view.h"

namespace chimewood::desktop {
namespace {

using Json = nlohmann::json;

// The caller must hold the mutex, as mount() and read() do.
std::optional<std::string> readFile(zip* archive, const std::string& name) {
    zip_stat_t info;
    if (zip_stat(archive, name.c_str(), 0, &info) != 0) return std::nullopt;
    const Owned<zip_file_t, zip_fclose> file(zip_fopen_index(archive, info.index, 0));
    std::string bytes(info.size, '\0');
    // A short read counts as a failure, so a caller never gets part of a file.
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes)) return std::nullopt;
    return bytes;
}

/// The index measures in design pixels from the top left.
Picture describePicture(const std::string& name, const Json& entry) {
    // The y axis is flipped for the engine: a pivot 0.25 from the top becomes 0.75 from the
    // bottom, and the bottom border goes into borderMin. A missing size throws, which mount()
    // reports as a damaged pack.
    const auto size = entry.at("size").get<std::array<float, 2>>();
    const auto pivot = entry.value("pivot", std::array{0.5f, 0.5f});
    const auto [left, top, right, bottom] = entry.value("border", std::array<float, 4>{});
    return {.name = name,
            .size = Vec2{size[0], size[1]} / kPixelsPerUnit,
            .pivot = {pivot[0], 1 - pivot[1]},
            .borderMin = Vec2{left, bottom} / kPixelsPerUnit,
            .borderMax = Vec2{right, top} / kPixelsPerUnit,
            .opaque = entry.value("opaque", false)};
}

SDL_RWops* stream(void* user) {
    return static_cast<SDL_RWops*>(user);
}

// Gives the samples of all channels interleaved, or none if the file cannot be opened.
std::vector<std::int16_t> decodeAudio(const std::string& bytes) {
    SF_VIRTUAL_IO io{
        .get_filelen = [](void* user) -> sf_count_t { return SDL_RWsize(stream(user)); },
        .seek = [](sf_count_t offset, int from, void* user) -> sf_count_t {
            return SDL_RWseek(stream(user), offset, from);
        },
        .read = [](void* to, sf_count_t count, void* user) -> sf_count_t {
            return SDL_RWread(stream(user), to, 1, count);
        },
        .write = nullptr,
        .tell = [](void* user) -> sf_count_t { return SDL_RWtell(stream(user)); },
    };
    // Declared before the sound file so that it is destroyed after it, since sf_close may still
    // use the stream.
    const Owned<SDL_RWops, SDL_RWclose> memory(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    SF_INFO info{};
    const Owned<SNDFILE, sf_close> file(memory ? sf_open_virtual(&io, SFM_READ, &info, memory.get()) : nullptr);
    if (!file) return {};

    // Read as floats and clamped, since lossy decoding can overshoot and the library's own conversion would wrap.
    std::vector<std::int16_t> samples;
    samples.reserve(info.frames * info.channels);
    std::array<float, 4096> chunk;
    while (const sf_count_t count = sf_read_float(file.get(), chunk.data(), chunk.size())) {
        for (const float value : std::span(chunk).first(count)) {
            // 0.5 becomes 16383, and an overshoot of 1.2 is held at 32767.
            samples.push_back(static_cast<std::int16_t>(std::clamp(value, -1.0f, 1.0f) * 32767));
        }
    }
    return samples;
}

}  // namespace

void PackLibrary::mount(const std::filesystem::path& file) {
    // Held to the end, so other threads see either none of a pack or all of it.
    const std::scoped_lock lock(mutex_);
    // Paths are compared as written, so two spellings of one path count as two packs.
    if (archives_.contains(file)) return;
    zip* const archive = zip_open(file.c_str(), ZIP_RDONLY, nullptr);
    if (!archive) throw std::runtime_error("cannot open the content pack " + file.string());
    // Owns the archive from here on, so each throw below closes it. Entries hold only the bare
    // pointer, which stays valid because archives_ keeps this owner.
    std::shared_ptr<zip> owner(archive, zip_discard);

    // Collected apart from entries_, so a damaged pack leaves nothing behind.
    decltype(entries_) added;
    try {
        const Json index = Json::parse(readFile(archive, "index.json").value_or(""));
        for (const auto& [table, entries] : index.items()) {
            // Any table with another name counts as plain data.
            const Kind kind = table == "pictures" ? Kind::Picture : table == "sounds" ? Kind::Sound : Kind::Data;
            for (const auto& [name, entry] : entries.items()) {
                Entry& made = added[{kind, name}] = {archive, entry.at("file")};
                if (kind == Kind::Picture) made.picture = describePicture(name, entry);
                if (kind == Kind::Sound) made.sound = SoundShape{entry.at("frames"), entry.at("channels")};
            }
        }
    } catch (const Json::exception&) {
        throw std::runtime_error("the content pack " + file.string() + " is damaged");
    }
    // Names that are already known keep their earlier entry, so the pack mounted first wins.
    // Merging moves no existing entry, which keeps the pointers from find() valid.
    entries_.merge(added);
    archives_.emplace(file, std::move(owner));
}

const PackLibrary::Entry* PackLibrary::find(Kind kind, std::string_view name) const {
    // The mutex is not recursive. Callers pass the result of find() to read(), so the two locks
    // follow each other and never nest.
    const std::scoped_lock lock(mutex_);
    const auto found = entries_.find({kind, std::string(name)});
    return found == entries_.end() ? nullptr : &found->second;
}

std::optional<std::string> PackLibrary::read(const Entry* entry) const {
    const std::scoped_lock lock(mutex_);
    // Accepts the null that find() gives for an unknown name.
    return entry ? readFile(entry->archive, entry->file) : std::nullopt;
}

std::optional<Picture> PackLibrary::findPicture(std::string_view name) const {
    const Entry* const entry = find(Kind::Picture, name);
    return entry ? entry->picture : std::nullopt;
}

std::optional<AssetSource::SoundShape> PackLibrary::findSound(std::string_view name) const {
    const Entry* const entry = find(Kind::Sound, name);
    return entry ? entry->sound : std::nullopt;
}

std::optional<std::string> PackLibrary::read(std::string_view name) const {
    const Entry* const data = find(Kind::Data, name);
    // Data comes before a picture of the same name, and sounds are not searched.
    return data ? read(data) : readPicture(name);
}

std::optional<std::string> PackLibrary::readPicture(std::string_view name) const {
    return read(find(Kind::Picture, name));
}

std::vector<std::int16_t> PackLibrary::decodeSound(std::string_view name) const {
    // An unknown or unreadable sound also ends up without samples and is logged in the same way.
    std::vector<std::int16_t> samples = decodeAudio(read(find(Kind::Sound, name)).value_or(""));
    if (samples.empty()) log::error("The sound {} is damaged", name);
    return samples;
}

std::optional<Vec2> PackLibrary::measureImage(std::string_view file) const {
    // Qualified because the bare name would find this method itself.
    return desktop::measureImage(file);
}

}  // namespace chimewood::desktop
