#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <span>

#include "desktop/render/gpu_image.h"
#include "engine/asset_source.h"
#include "engine/draw_list.h"

namespace chimewood::desktop {

/// The textures of the pictures in use, within a budget of memory that only what was drawn in the last second may
/// exceed. A large picture is kept at the screen's own resolution, unless it is drawn enlarged.
class PictureCache {
public:
    PictureCache(SDL_Renderer& renderer, const AssetSource& source) : renderer_(renderer), source_(source) {}

    /// Notes a picture that is likely to be drawn, to be decoded in spare time.
    void expect(const Sprite& sprite) { expected_.push_back(sprite.shared()); }

    /// Decodes, on several threads, whatever the items need and the cache lacks. `meanwhile` runs on this thread
    /// while they decode.
    void prepare(std::span<const DrawItem> items, float pixelsPerUnit, const std::function<void()>& meanwhile);
    /// Null if the picture is damaged or was not prepared.
    GpuImage* find(const Sprite& sprite);

    /// After a frame: decodes a little of what is expected.
    void decodeAhead();

private:
    using Key = std::weak_ptr<const Picture>;
    using Pictures = std::vector<std::shared_ptr<const Picture>>;

    struct Entry {
        std::optional<GpuImage> image;
        /// The most pixels a unit that the image was allowed.
        float resolution = 0;
        long lastDrawn = 0;
    };

    void markDrawn(std::span<const DrawItem> items, float pixelsPerUnit, Pictures& missing);
    void makeRoom(std::size_t wanted);
    void load(const Pictures& pictures, const std::function<void()>& meanwhile = {});
    std::size_t bytes() const;

    SDL_Renderer& renderer_;
    const AssetSource& source_;
    std::map<Key, Entry, std::owner_less<>> entries_;
    std::deque<Key> expected_;
    long frame_ = 0;
    std::size_t budget_ = 0;
};

}  // namespace chimewood::desktop
