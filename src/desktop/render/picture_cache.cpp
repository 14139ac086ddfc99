#include "desktop/render/picture_cache.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "desktop/images.h"
#include "desktop/render/picture_decoder.h"
#include "engine/log.h"

namespace chimewood::desktop {
namespace {

/// In square units: four canvases.
constexpr float kBudget = 420;
/// In square units. Anything larger is worth shrinking, and would cost a frame to decode in spare time.
constexpr float kLargestSmallPicture = 12;
constexpr float kFullResolution = 1e6f;
/// About a second. What the scene holds and drew this recently is kept even beyond the budget, so that the frames of a
/// flip-book, or pictures that take turns, are not decoded again and again.
constexpr long kRecentFrames = 60;
constexpr std::size_t kMostDecoders = 4;

float area(const Picture& picture) {
    return picture.size.x * picture.size.y;
}

std::size_t bytesOf(float squareUnits, float pixelsPerUnit) {
    return static_cast<std::size_t>(squareUnits * pixelsPerUnit * pixelsPerUnit * 4);
}

float resolutionFor(const DrawItem& item, const Quad& quad, float pixelsPerUnit) {
    const Picture& picture = **quad.sprite;
    const float shown = item.magnification() * quad.box.size().x / picture.size.x;
    return area(picture) > kLargestSmallPicture && shown < pixelsPerUnit * 1.05f ? pixelsPerUnit : kFullResolution;
}

/// So that the largest is decoded beside all the others.
void sortLargestFirst(std::vector<std::shared_ptr<const Picture>>& pictures) {
    std::ranges::sort(pictures, std::greater(), [](const auto& picture) { return area(*picture); });
}

/// Decodes on several threads, and hands each picture to `finished` on this thread as soon as it is decoded, while the
/// others are still decoding. `meanwhile` runs on this thread first.
void decodeAll(const AssetSource& source, const std::vector<std::shared_ptr<const Picture>>& pictures,
               const std::vector<Vec2>& limits, const std::function<void()>& meanwhile,
               const std::function<void(std::size_t index, Surface pixels)>& finished) {
    std::vector<Surface> decoded(pictures.size());
    std::deque<std::size_t> ready;
    std::mutex mutex;
    std::condition_variable anyReady;
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < pictures.size(); i = next++) {
            const Picture& picture = *pictures[i];
            Surface pixels = picture.file.empty()
                                 ? decodePicture(source.readPicture(picture.name).value_or(""), limits[i])
                                 : decodeImage(picture.file);
            const std::scoped_lock lock(mutex);
            decoded[i] = std::move(pixels);
            ready.push_back(i);
            anyReady.notify_one();
        }
    };
    std::vector<std::jthread> decoders;
    if (pictures.size() > 1) {
        while (decoders.size() < std::min(pictures.size(), kMostDecoders)) decoders.emplace_back(work);
    } else {
        work();
    }
    if (meanwhile) meanwhile();
    for (std::size_t handed = 0; handed < pictures.size(); ++handed) {
        std::unique_lock lock(mutex);
        anyReady.wait(lock, [&] { return !ready.empty(); });
        const std::size_t i = ready.front();
        ready.pop_front();
        Surface pixels = std::move(decoded[i]);
        lock.unlock();
        finished(i, std::move(pixels));
    }
}

struct EarlyPicture {
    std::weak_ptr<const Picture> picture;
    Vec2 limit;
    Surface pixels;
};

std::mutex earlyMutex;
std::vector<EarlyPicture> earlyPictures;

}  // namespace

void PictureCache::decodeEarly(const AssetSource& source, const DrawList& list, std::span<const Sprite> named) {
    Entries entries;
    Pictures pictures;
    markDrawn(entries, 0, list.items, list.pixelsPerUnit, pictures);
    // What is not drawn yet is taken to be drawn at its own size, as most pictures are.
    for (const Sprite& sprite : named) {
        Entry& entry = entries[sprite.shared()];
        if (entry.resolution > 0) continue;
        entry.resolution = area(*sprite) > kLargestSmallPicture ? list.pixelsPerUnit : kFullResolution;
        pictures.push_back(sprite.shared());
    }
    sortLargestFirst(pictures);
    const std::vector<Vec2> limits = limitsOf(entries, pictures);
    std::vector<EarlyPicture> decoded(pictures.size());
    decodeAll(source, pictures, limits, {}, [&](std::size_t i, Surface pixels) {
        decoded[i] = {pictures[i], limits[i], std::move(pixels)};
    });
    const std::scoped_lock lock(earlyMutex);
    earlyPictures = std::move(decoded);
}

void PictureCache::prepare(std::span<const DrawItem> items, float pixelsPerUnit,
                           const std::function<void()>& meanwhile) {
    ++frame_;
    budget_ = bytesOf(kBudget, pixelsPerUnit);
    std::erase_if(entries_, [](const auto& entry) { return entry.first.expired(); });
    Pictures missing;
    markDrawn(entries_, frame_, items, pixelsPerUnit, missing);
    if (missing.empty()) {
        meanwhile();
        return;
    }

    float wanted = 0;
    for (const auto& picture : missing) wanted += area(*picture);
    makeRoom(bytesOf(wanted * 2, pixelsPerUnit));
    load(missing, meanwhile);
}

void PictureCache::markDrawn(Entries& entries, long frame, std::span<const DrawItem> items, float pixelsPerUnit,
                             Pictures& missing) {
    for (const DrawItem& item : items) {
        if (const auto* sheet = std::get_if<SheetItems>(&item.shape))
            markDrawn(entries, frame, sheet->items, pixelsPerUnit, missing);
        const auto* quad = std::get_if<Quad>(&item.shape);
        if (!quad || !quad->sprite) continue;
        const auto& picture = quad->sprite->shared();
        Entry& entry = entries[picture];
        entry.lastDrawn = frame;
        const float resolution = resolutionFor(item, *quad, pixelsPerUnit);
        if (resolution <= entry.resolution) continue;
        // A second try takes all there is, so that a window being dragged larger does not decode in every frame.
        entry.resolution = entry.resolution > 0 ? kFullResolution : resolution;
        entry.image.reset();
        if (std::ranges::find(missing, picture) == missing.end()) missing.push_back(picture);
    }
    sortLargestFirst(missing);
}

std::vector<Vec2> PictureCache::limitsOf(const Entries& entries, const Pictures& pictures) {
    std::vector<Vec2> limits;
    for (const auto& picture : pictures) limits.push_back(picture->size * entries.at(picture).resolution);
    return limits;
}

void PictureCache::makeRoom(std::size_t wanted) {
    // The asset store holds each picture of the packs once, so a picture that nothing else holds has left the scene.
    const auto isKept = [this](const auto& entry) {
        const long idle = frame_ - entry.second.lastDrawn;
        return idle == 0 || (idle < kRecentFrames && entry.first.use_count() > 1);
    };
    while (bytes() + wanted > budget_) {
        const auto stalest = std::ranges::min_element(entries_, {}, [&](const auto& entry) {
            return isKept(entry) ? std::numeric_limits<long>::max() : entry.second.lastDrawn;
        });
        if (stalest == entries_.end() || isKept(*stalest)) break;
        entries_.erase(stalest);
    }
}

void PictureCache::load(const Pictures& pictures, const std::function<void()>& meanwhile) {
    const std::vector<Vec2> limits = limitsOf(entries_, pictures);
    const auto send = [&](const std::shared_ptr<const Picture>& picture, Surface pixels) {
        if (pixels) {
            entries_.at(picture).image.emplace(renderer_, *pixels);
        } else {
            log::error("The picture {} is damaged", picture->name);
        }
    };

    // What was decoded early at the very size wanted is taken as it is. An early picture that is wanted at another
    // size, or that has left use, is let go.
    Pictures toDecode;
    std::vector<Vec2> toDecodeLimits;
    {
        const std::scoped_lock lock(earlyMutex);
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            const auto early = std::ranges::find_if(
                earlyPictures, [&](const EarlyPicture& candidate) { return candidate.picture.lock() == pictures[i]; });
            if (early != earlyPictures.end() && early->limit == limits[i] && early->pixels) {
                send(pictures[i], std::move(early->pixels));
            } else {
                toDecode.push_back(pictures[i]);
                toDecodeLimits.push_back(limits[i]);
            }
            if (early != earlyPictures.end()) earlyPictures.erase(early);
        }
        std::erase_if(earlyPictures, [](const EarlyPicture& early) { return early.picture.expired(); });
    }
    decodeAll(source_, toDecode, toDecodeLimits, meanwhile,
              [&](std::size_t i, Surface pixels) { send(toDecode[i], std::move(pixels)); });
}

GpuImage* PictureCache::find(const Sprite& sprite) {
    const auto found = entries_.find(sprite.shared());
    if (found == entries_.end()) return nullptr;
    std::optional<GpuImage>& image = found->second.image;
    return image ? &*image : nullptr;
}

std::size_t PictureCache::bytes() const {
    std::size_t total = 0;
    for (const auto& [key, entry] : entries_) total += entry.image ? entry.image->bytes() : 0;
    return total;
}

void PictureCache::decodeAhead() {
    while (!expected_.empty()) {
        const auto picture = expected_.front().lock();
        expected_.pop_front();
        if (!picture || entries_.contains(picture) || area(*picture) > kLargestSmallPicture || bytes() > budget_)
            continue;
        entries_.emplace(picture, Entry{.resolution = kFullResolution, .lastDrawn = frame_});
        load({picture});
        return;
    }
}

}  // namespace chimewood::desktop
