#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <span>
#include <vector>

#include "engine/math.h"

namespace chimewood::desktop {

/// What an item of a draw list looks like, and the whole pixels that it may paint.
struct Footprint {
    /// Differs whenever the item would look different. A sheet's leaves out its items, which are `inner`.
    std::size_t look = 0;
    Rect bounds;
    bool isSheet = false;
    std::vector<Footprint> inner;

    /// Whether the item would paint the same pixels, but for what is on its sheet.
    bool matches(const Footprint& other) const {
        return look == other.look && isSheet == other.isSheet && (isSheet || bounds == other.bounds);
    }
    /// Whether the item would paint the same pixels, what is on its sheet included.
    bool isSameAs(const Footprint& other) const {
        return matches(other) && bounds == other.bounds &&
               std::ranges::equal(inner, other.inner,
                                  [](const Footprint& a, const Footprint& b) { return a.isSameAs(b); });
    }
};

/// Tells, from one frame's footprints to the next, where the screen must be painted again.
class Damage {
public:
    /// At most this many areas are drawn in one frame; more are merged.
    static constexpr std::size_t kMostAreas = 8;

    /// The areas, in whole pixels within the screen, where this frame differs from the last one given. None if
    /// nothing changed; the whole screen if it changed size, or after `forget`.
    std::span<const Rect> update(std::vector<Footprint> frame, Vec2 pixels);
    /// What changed over the last `frames` updates that changed anything, the latest included; the whole screen if that
    /// is more than is known, or `frames` is 0.
    std::vector<Rect> since(int frames) const;
    /// Makes the next update the whole screen.
    void forget() { isKnown_ = false; }
    /// For each item of the latest update, where the same item stood in the update before, looking the same in every
    /// way; `kCame` for an item that came or changed, and for every item after `forget` or a new size.
    std::span<const std::size_t> earlier() const { return earlier_; }
    static constexpr std::size_t kCame = -1;

private:
    /// `earlier` is filled for the items of `now` alone, if given.
    void compare(std::span<const Footprint> before, std::span<const Footprint> now, const Rect& within,
                 std::size_t* earlier = nullptr);
    void add(const Rect& area);

    std::vector<Footprint> last_;
    Vec2 pixels_;
    bool isKnown_ = false;
    std::vector<Rect> areas_;
    std::vector<std::size_t> earlier_;
    /// The areas of earlier frames that changed, latest first.
    std::deque<std::vector<Rect>> history_;
};

/// The smallest box that holds both.
inline Rect unite(const Rect& a, const Rect& b) {
    return a.including(b.min).including(b.max);
}

/// How many whole pixels a box covers; none if it is empty.
inline float areaOf(const Rect& box) {
    return box.empty() ? 0 : box.size().x * box.size().y;
}

/// Merges areas until at most `most` remain, none overlapping; merging only adds area to them.
std::vector<Rect> mergeAreas(std::span<const Rect> areas, std::size_t most);

}  // namespace chimewood::desktop
