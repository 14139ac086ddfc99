#pragma once

#include <span>
#include <vector>

#include "desktop/sdl.h"
#include "engine/draw_list.h"

namespace chimewood::desktop {

/// Runs of a draw list's items that have stood still for a while, each kept drawn in a texture of its own. Where
/// something moves, the screen is then drawn from those textures and from what moves between and above them, instead
/// of from every item that lies there.
class Layers {
public:
    /// Items that stand still this many frames may be kept in a layer.
    static constexpr int kStillFrames = 30;
    static constexpr std::size_t kMostLayers = 3;
    /// All layers together paint at most this many screens of pixels.
    static constexpr float kMostScreens = 1.5f;
    /// A layer that no area touched for this many frames is let go.
    static constexpr int kMostIdleFrames = 120;
    /// A pixel blended with what lies beneath costs about this many times as much as one painted over it, so a layer
    /// that must be blended saves little over opaque items.
    static constexpr float kBlendedCost = 3;

    struct Layer {
        /// The items that it holds, as they stand in this frame's list.
        std::size_t first = 0;
        std::size_t count = 0;
        /// Where its items can paint, in whole pixels on the screen. Its texture is painted there alone.
        Rect bounds;
        /// The lowest layer is painted over the colour of the bars, and hides all that lies beneath it.
        bool isOpaque = false;
        /// Null until the layer is painted.
        Texture texture;
        int idleFrames = 0;
    };

    /// Follows the items from the last frame to this one, keeps the layers whose items all stood still, and makes new
    /// ones, without their textures, where they would save drawing in `areas`, the areas that are drawn now. `bounds`
    /// are the items', `isOpaque` whether each paints over what lies beneath without blending, and `earlier` where each
    /// stood in the frame before, as `Damage::earlier` gives it.
    void update(std::span<const DrawItem> items, std::span<const Rect> bounds, const std::vector<bool>& isOpaque,
                std::span<const std::size_t> earlier, std::span<const Rect> areas, Vec2 pixels);
    /// Lets every layer go, as when their textures may be lost.
    void clear();
    /// In the order of their items.
    std::span<Layer> layers() { return layers_; }

private:
    void keepThoseThatStoodStill(std::span<const std::size_t> earlier, std::span<const Rect> areas);
    void makeNew(std::span<const DrawItem> items, std::span<const Rect> bounds, const std::vector<bool>& isOpaque,
                 std::span<const Rect> areas, Vec2 pixels);

    /// For each item of the last frame, how many frames it has stood still.
    std::vector<int> ages_;
    std::vector<Layer> layers_;
};

}  // namespace chimewood::desktop
