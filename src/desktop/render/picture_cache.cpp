#include "desktop/render/picture_cache.h"

#include <atomic>
#include <thread>

#include "desktop/images.h"
#include "engine/log.h"

namespace chimewood::desktop {
namespace {

/// What is on the screen is always kept, even beyond this.
constexpr std::size_t kBudget = 40 << 20;
/// In square units. Decoding anything larger in spare time would cost a frame.
constexpr float kLargestToExpect = 12;
constexpr std::size_t kMostDecoders = 4;

}  // namespace

void PictureCache::prepare(const std::vector<DrawItem>& items) {
    ++frame_;
    std::erase_if(entries_, [](const auto& entry) { return entry.first.expired(); });
    Pictures missing;
    markDrawn(items, missing);
    if (!missing.empty()) load(missing);
}

void PictureCache::markDrawn(const std::vector<DrawItem>& items, Pictures& missing) {
    for (const DrawItem& item : items) {
        if (const auto* sheet = std::get_if<SheetItems>(&item.shape)) markDrawn(sheet->items, missing);
        const auto* quad = std::get_if<Quad>(&item.shape);
        if (!quad || !quad->sprite) continue;
        const auto [entry, isNew] = entries_.try_emplace(quad->sprite->shared());
        entry->second.lastDrawn = frame_;
        if (isNew) missing.push_back(quad->sprite->shared());
    }
}

void PictureCache::load(const Pictures& pictures) {
    std::vector<Surface> decoded(pictures.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < pictures.size(); i = next++) {
            const Picture& picture = *pictures[i];
            decoded[i] =
                decodeImage(picture.file.empty() ? source_.readPicture(picture.name).value_or("") : picture.file);
        }
    };
    {
        std::vector<std::jthread> others;
        while (others.size() + 1 < std::min(pictures.size(), kMostDecoders)) others.emplace_back(work);
        work();
    }
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        Entry& entry = entries_[pictures[i]];
        if (const Surface pixels = std::move(decoded[i])) {
            entry.image.emplace(renderer_, *pixels);
        } else {
            log::error("The picture {} is damaged", pictures[i]->name);
        }
    }
}

GpuImage* PictureCache::find(const Sprite& sprite) {
    const auto found = entries_.find(sprite.shared());
    return found != entries_.end() && found->second.image ? &*found->second.image : nullptr;
}

std::size_t PictureCache::bytes() const {
    std::size_t total = 0;
    for (const auto& [key, entry] : entries_) total += entry.image ? entry.image->bytes() : 0;
    return total;
}

void PictureCache::tidy() {
    while (bytes() > kBudget) {
        const auto stalest =
            std::ranges::min_element(entries_, {}, [](const auto& entry) { return entry.second.lastDrawn; });
        if (stalest->second.lastDrawn == frame_) break;
        entries_.erase(stalest);
    }
    while (!expected_.empty()) {
        const auto picture = expected_.front().lock();
        expected_.pop_front();
        if (!picture || entries_.contains(picture) || picture->size.x * picture->size.y > kLargestToExpect) continue;
        if (bytes() < kBudget) load({picture});
        break;
    }
}

}  // namespace chimewood::desktop
