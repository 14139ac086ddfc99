#include "desktop/render/layers.h"

#include <algorithm>

#include "desktop/render/damage.h"

namespace chimewood::desktop {
namespace {

/// A layer is made only where drawing its items costs this much more than copying it, and saves as much as painting
/// this many pixels over.
constexpr float kLeastGain = 1.2f;
constexpr float kLeastPixelsSaved = 4096;

/// How many pixels drawing something within `bounds` shades in the areas, which do not overlap.
float shadedIn(const Rect& bounds, std::span<const Rect> areas) {
    float pixels = 0;
    for (const Rect& area : areas) pixels += areaOf(bounds.intersection(area));
    return pixels;
}

/// What drawing something within `bounds` costs in the areas, as pixels painted over.
float costIn(const Rect& bounds, bool isOpaque, std::span<const Rect> areas) {
    return shadedIn(bounds, areas) * (isOpaque ? 1 : Layers::kBlendedCost);
}

}  // namespace

void Layers::update(std::span<const DrawItem> items, std::span<const Rect> bounds, const std::vector<bool>& isOpaque,
                    std::span<const std::size_t> earlier, std::span<const Rect> areas, Vec2 pixels) {
    std::vector<int> ages(earlier.size(), 0);
    for (std::size_t i = 0; i < earlier.size(); ++i) {
        if (earlier[i] != Damage::kCame && earlier[i] < ages_.size()) ages[i] = ages_[earlier[i]] + 1;
    }
    ages_ = std::move(ages);
    keepThoseThatStoodStill(earlier, areas);
    makeNew(items, bounds, isOpaque, areas, pixels);
}

void Layers::clear() {
    layers_.clear();
    ages_.clear();
}

void Layers::keepThoseThatStoodStill(std::span<const std::size_t> earlier, std::span<const Rect> areas) {
    // Where each item of the last frame stands now.
    std::vector<std::size_t> later;
    for (std::size_t i = 0; i < earlier.size(); ++i) {
        if (earlier[i] == Damage::kCame) continue;
        if (earlier[i] >= later.size()) later.resize(earlier[i] + 1, Damage::kCame);
        later[earlier[i]] = i;
    }
    std::erase_if(layers_, [&](Layer& layer) {
        if (layer.first >= later.size() || later[layer.first] == Damage::kCame) return true;
        const std::size_t first = later[layer.first];
        for (std::size_t i = 0; i < layer.count; ++i) {
            if (first + i >= earlier.size() || earlier[first + i] != layer.first + i) return true;
        }
        layer.first = first;
        layer.idleFrames = shadedIn(layer.bounds, areas) > 0 ? 0 : layer.idleFrames + 1;
        return layer.idleFrames > kMostIdleFrames;
    });
}

void Layers::makeNew(std::span<const DrawItem> items, std::span<const Rect> bounds, const std::vector<bool>& isOpaque,
                     std::span<const Rect> areas, Vec2 pixels) {
    const Rect screen{{}, pixels};
    float held = 0;
    for (const Layer& layer : layers_) held += areaOf(layer.bounds);
    std::vector<bool> isTaken(bounds.size(), false);
    for (const Layer& layer : layers_) std::fill_n(isTaken.begin() + static_cast<long>(layer.first), layer.count, true);

    std::vector<Layer> made;
    for (std::size_t first = 0; first < bounds.size();) {
        const auto isStill = [&](std::size_t i) {
            // What is painted by the colour already beneath it, as masks are, looks the same only in the same place.
            return !isTaken[i] && items[i].blend == Blend::Normal && ages_[i] >= kStillFrames;
        };
        if (!isStill(first)) {
            ++first;
            continue;
        }
        std::size_t end = first;
        Rect covered{screen.max, screen.min};
        float direct = 0;
        for (; end < bounds.size() && isStill(end); ++end) {
            if (bounds[end].empty()) continue;
            covered = unite(covered, bounds[end]);
            direct += costIn(bounds[end], isOpaque[end], areas);
        }
        Layer layer{
            .first = first, .count = end - first, .bounds = covered.intersection(screen), .isOpaque = first == 0};
        if (layer.isOpaque) layer.bounds = screen;
        const float copied = costIn(layer.bounds, layer.isOpaque, areas);
        const bool pays = layer.count > 1 && direct >= kLeastGain * copied && direct - copied >= kLeastPixelsSaved;
        // One a frame, so that no frame paints many.
        if (pays && made.empty() && layers_.size() < kMostLayers &&
            held + areaOf(layer.bounds) <= kMostScreens * areaOf(screen)) {
            held += areaOf(layer.bounds);
            made.push_back(std::move(layer));
        }
        first = end;
    }
    for (Layer& layer : made) layers_.push_back(std::move(layer));
    std::ranges::sort(layers_, {}, &Layer::first);
}

}  // namespace chimewood::desktop
