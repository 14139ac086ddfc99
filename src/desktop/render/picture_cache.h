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

    /// Decodes the pictures of a frame, and others that are likely to be drawn soon, before there is a cache to draw
    /// them with: the first frame's while the window opens. A cache takes each at the size that it wants, and lets go
    /// of it if that is another size. May be called from any thread.
    static void decodeEarly(const AssetSource& source, const DrawList& list, std::span<const Sprite> named);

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

    using Entries = std::map<Key, Entry, std::owner_less<>>;

    /// Marks what the items draw as drawn in that frame, and adds what lacks the resolution that they need to
    /// `missing`, the largest first.
    static void markDrawn(Entries& entries, long frame, std::span<const DrawItem> items, float pixelsPerUnit,
                          Pictures& missing);
    static std::vector<Vec2> limitsOf(const Entries& entries, const Pictures& pictures);
    void makeRoom(std::size_t wanted);
    void load(const Pictures& pictures, const std::function<void()>& meanwhile = {});
    std::size_t bytes() const;

    SDL_Renderer& renderer_;
    const AssetSource& source_;
    Entries entries_;
    std::deque<Key> expected_;
    long frame_ = 0;
    std::size_t budget_ = 0;
};

}  // namespace chimewood::desktop
