#pragma once

#include <filesystem>
#include <map>
#include <mutex>

#include "engine/asset_source.h"

struct zip;

namespace chimewood::desktop {

/// The content of the packs that have been mounted, read from their zip files on demand.
class PackLibrary final : public AssetSource {
public:
    /// Throws if the file is not a pack. Mounting one again does nothing.
    void mount(const std::filesystem::path& file);

    std::optional<Picture> findPicture(std::string_view name) const override;
    std::optional<SoundShape> findSound(std::string_view name) const override;
    std::optional<std::string> read(std::string_view name) const override;
    std::optional<std::string> readPicture(std::string_view name) const override;
    std::vector<std::int16_t> decodeSound(std::string_view name) const override;
    std::optional<Vec2> measureImage(std::string_view file) const override;

private:
    /// A picture and a sound may share a name.
    enum class Kind { Data, Picture, Sound };

    struct Entry {
        zip* archive;
        std::string file;
        std::optional<Picture> picture;
        std::optional<SoundShape> sound;
    };

    /// Entries are never removed, so the answer stays valid.
    const Entry* find(Kind kind, std::string_view name) const;
    std::optional<std::string> read(const Entry* entry) const;

    /// Sounds and pictures are read on background threads, and an archive serves one reader at a time.
    mutable std::mutex mutex_;
    std::map<std::filesystem::path, std::shared_ptr<zip>> archives_;
    std::map<std::pair<Kind, std::string>, Entry> entries_;
};

}  // namespace chimewood::desktop
