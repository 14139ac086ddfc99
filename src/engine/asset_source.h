#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets.h"

namespace chimewood {

/// Where the host keeps the content.
class AssetSource {
public:
    struct SoundShape {
        int frames;
        int channels;
    };

    virtual ~AssetSource() = default;

    virtual std::optional<Picture> findPicture(std::string_view name) const = 0;
    virtual std::optional<SoundShape> findSound(std::string_view name) const = 0;
    /// The bytes of a data entry or, failing that, of a picture.
    virtual std::optional<std::string> read(std::string_view name) const = 0;
    /// A picture's image file. Called from background threads.
    virtual std::optional<std::string> readPicture(std::string_view name) const = 0;
    /// Called from a background thread as well. Empty when the entry is damaged.
    virtual std::vector<std::int16_t> decodeSound(std::string_view name) const = 0;
    /// The size in pixels of an image file from outside, if it is sound and fit to be shown.
    virtual std::optional<Vec2> measureImage(std::string_view file) const = 0;
};

}  // namespace chimewood
