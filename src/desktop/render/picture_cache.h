#pragma once

#include <deque>
#include <map>
#include <optional>

#include "desktop/render/gpu_image.h"
#include "engine/asset_source.h"
#include "engine/draw_list.h"

namespace chimewood::desktop {

/// The textures of the pictures in use, within a budget of memory.
class PictureCache {
public:
    PictureCache(SDL_Renderer& renderer, const AssetSource& source) : renderer_(renderer), source_(source) {}

    /// Notes a picture that is likely to be drawn, to be decoded in spare time.
    void expect(const Sprite& sprite) { expected_.push_back(sprite.shared()); }

    /// Decodes, on several threads, whatever the items need and the cache lacks.
    void prepare(const std::vector<DrawItem>& items);
    /// Null if the picture is damaged or was not prepared.
    GpuImage* find(const Sprite& sprite);

    /// After a frame: frees what is no longer used, and decodes a little of what is expected.
    void tidy();

private:
    using Key = std::weak_ptr<const Picture>;
    using Pictures = std::vector<std::shared_ptr<const Picture>>;

    struct Entry {
        std::optional<GpuImage> image;
        long lastDrawn = 0;
    };

    void markDrawn(const std::vector<DrawItem>& items, Pictures& missing);
    void load(const Pictures& pictures);
    std::size_t bytes() const;

    SDL_Renderer& renderer_;
    const AssetSource& source_;
    std::map<Key, Entry, std::owner_less<>> entries_;
    std::deque<Key> expected_;
    long frame_ = 0;
};

}  // namespace chimewood::desktop
