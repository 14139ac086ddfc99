/*
 * Finds assets by name through the core, and makes sprites from image bytes that belong to no
 * pack.
 */
#include "engine/assets.h"

#include "engine/fault.h"
#include "engine/internal/core.h"

namespace chimewood {

const std::vector<std::int16_t>& Sound::samples() const {
    // Threads that arrive during the decoding wait for it to finish.
    std::call_once(decoded_, [this] {
        samples_ = decoder_();
        // A damaged sound decodes to nothing and becomes silence of full length: 48000 frames in 2
        // channels give 96000 zeros.
        samples_.resize(static_cast<std::size_t>(frames) * channels);
    });
    return samples_;
}

Sprite sprite(std::string_view name) {
    return core().assets.sprite(name);
}

Clip clip(std::string_view name) {
    return core().assets.clip(name);
}

std::string fileAsset(std::string_view name) {
    std::optional<std::string> bytes = core().assets.source().read(name);
    if (!bytes) fault("unknown asset \"" + std::string(name) + '"');
    return std::move(*bytes);
}

Sprite decodeSprite(std::string file) {
    const std::optional<Vec2> pixels = core().assets.source().measureImage(file);
    if (!pixels) return {};
    // 200 by 100 pixels become 2 by 1 units. Decoding the same bytes twice gives sprites that
    // compare unequal.
    return Sprite(std::make_shared<const Picture>(Picture{.size = *pixels / kPixelsPerUnit, .file = std::move(file)}));
}

}  // namespace chimewood
