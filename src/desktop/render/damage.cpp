#include "desktop/render/damage.h"

#include <algorithm>
#include <numeric>

namespace chimewood::desktop {
namespace {

/// Past this many items that came or went, comparing costs more than drawing everything that lies between.
constexpr int kMostDifferences = 512;
/// Past this share of the screen, one area is drawn more quickly than several.
constexpr float kMostShare = 0.6f;
/// Back buffers older than this are drawn whole.
constexpr std::size_t kFramesRemembered = 4;

/// Pairs up the footprints that both frames share, in order, leaving out as few as can be: what is left out came,
/// went, or was drawn in a different order. Answers false if more than `limit` are left out, which it does not find.
bool pairUp(std::span<const Footprint> before, std::span<const Footprint> now, int limit,
            std::vector<std::pair<int, int>>& pairs) {
    const int n = static_cast<int>(before.size());
    const int m = static_cast<int>(now.size());
    const int most = std::min(n + m, limit);
    const int offset = most + 1;
    // For each diagonal k, how far along `before` the furthest path with d differences reaches.
    std::vector<int> reach(2 * most + 3, 0);
    std::vector<std::vector<int>> trace;
    const auto fromBelow = [&](const std::vector<int>& v, int k, int d) {
        return k == -d || (k != d && v[offset + k - 1] < v[offset + k + 1]);
    };
    for (int d = 0; d <= most; ++d) {
        trace.push_back(reach);
        for (int k = -d; k <= d; k += 2) {
            int x = fromBelow(reach, k, d) ? reach[offset + k + 1] : reach[offset + k - 1] + 1;
            int y = x - k;
            while (x < n && y < m && before[x].matches(now[y])) {
                ++x;
                ++y;
            }
            reach[offset + k] = x;
            if (x < n || y < m) continue;

            // Walks back along the path, taking its diagonal steps.
            for (int step = d; step >= 0; --step) {
                const std::vector<int>& v = trace[step];
                const int diagonal = x - y;
                const int previous = fromBelow(v, diagonal, step) ? diagonal + 1 : diagonal - 1;
                const int startX = v[offset + previous];
                while (x > startX && y > startX - previous) pairs.emplace_back(--x, --y);
                x = startX;
                y = startX - previous;
            }
            return true;
        }
    }
    return false;
}

}  // namespace

std::span<const Rect> Damage::update(std::vector<Footprint> frame, Vec2 pixels) {
    const Rect screen{{}, pixels};
    areas_.clear();
    earlier_.assign(frame.size(), kCame);
    if (!isKnown_ || pixels != pixels_) {
        areas_.push_back(screen);
    } else {
        compare(last_, frame, screen, earlier_.data());
        areas_ = mergeAreas(areas_, kMostAreas);
        const float changed = std::transform_reduce(areas_.begin(), areas_.end(), 0.0f, std::plus{}, areaOf);
        if (changed > kMostShare * areaOf(screen)) areas_ = {screen};
    }
    last_ = std::move(frame);
    pixels_ = pixels;
    isKnown_ = true;
    if (!areas_.empty()) {
        history_.push_front(areas_);
        if (history_.size() > kFramesRemembered) history_.pop_back();
    }
    return areas_;
}

std::vector<Rect> Damage::since(int frames) const {
    if (frames <= 0 || static_cast<std::size_t>(frames) > history_.size()) return {{{}, pixels_}};
    std::vector<Rect> areas;
    for (int i = 0; i < frames; ++i) areas.insert(areas.end(), history_[i].begin(), history_[i].end());
    return mergeAreas(areas, kMostAreas);
}

void Damage::compare(std::span<const Footprint> before, std::span<const Footprint> now, const Rect& within,
                     std::size_t* earlier) {
    const Footprint* const beforeStart = before.data();
    const Footprint* const nowStart = now.data();
    const auto alike = [&](const Footprint& old, const Footprint& next) {
        // What is painted on the same sheet can still differ, but only where its items do.
        if (old.isSheet) compare(old.inner, next.inner, within.intersection(unite(old.bounds, next.bounds)));
        if (earlier && old.isSameAs(next)) earlier[&next - nowStart] = &old - beforeStart;
    };
    // Most frames differ in a few places, and the two ends are usually the same.
    while (!before.empty() && !now.empty() && before.front().matches(now.front())) {
        alike(before.front(), now.front());
        before = before.subspan(1);
        now = now.subspan(1);
    }
    while (!before.empty() && !now.empty() && before.back().matches(now.back())) {
        alike(before.back(), now.back());
        before = before.first(before.size() - 1);
        now = now.first(now.size() - 1);
    }

    std::vector<std::pair<int, int>> pairs;
    if (!pairUp(before, now, kMostDifferences, pairs)) pairs.clear();
    std::vector<bool> beforeKept(before.size());
    std::vector<bool> nowKept(now.size());
    for (const auto& [old, next] : pairs) {
        beforeKept[old] = nowKept[next] = true;
        alike(before[old], now[next]);
    }
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (!beforeKept[i]) add(before[i].bounds.intersection(within));
    }
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (!nowKept[i]) add(now[i].bounds.intersection(within));
    }
}

void Damage::add(const Rect& area) {
    if (area.empty()) return;
    areas_.push_back(
        {{std::floor(area.min.x), std::floor(area.min.y)}, {std::ceil(area.max.x), std::ceil(area.max.y)}});
}

std::vector<Rect> mergeAreas(std::span<const Rect> areas, std::size_t most) {
    std::vector<Rect> merged;
    for (Rect area : areas) {
        if (area.empty()) continue;
        for (;;) {
            const auto overlapping =
                std::ranges::find_if(merged, [&](const Rect& other) { return !other.intersection(area).empty(); });
            if (overlapping == merged.end() && merged.size() < most) break;
            // Otherwise the one that grows least by taking it in.
            const auto taken = overlapping != merged.end()
                                   ? overlapping
                                   : std::ranges::min_element(merged, {}, [&](const Rect& other) {
                                         return areaOf(unite(other, area)) - areaOf(other);
                                     });
            area = unite(area, *taken);
            merged.erase(taken);
        }
        merged.push_back(area);
    }
    return merged;
}

}  // namespace chimewood::desktop
