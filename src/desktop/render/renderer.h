#pragma once

#include <atomic>
#include <list>
#include <span>

#include "desktop/render/damage.h"
#include "desktop/render/layers.h"
#include "desktop/render/mesh.h"
#include "desktop/render/picture_cache.h"
#include "desktop/render/presenter.h"
#include "desktop/render/text_cache.h"

namespace chimewood::desktop {

/// Draws the engine's lists into a window. All colour is premultiplied, which keeps edges free of dark fringes.
/// A frame draws and shows only where the list differs from the last one shown, and nothing if it is the same; what
/// stood still there is drawn from the kept layers.
class Renderer {
public:
    /// Throws if the machine has no OpenGL, not even in software.
    Renderer(SDL_Window& window, const AssetSource& source);
    Renderer(const Renderer&) = delete;
    ~Renderer();

    void expect(const Sprite& sprite) { pictures_.expect(sprite); }

    /// Draws a list and shows it.
    void show(const DrawList& list);
    /// Draws the whole of a list, without the kept layers, and shows it, as a point of comparison for what `show`
    /// draws. The frames after it go on from it as from any other.
    void showWhole(const DrawList& list);
    /// Draws a whole list, without showing it, and gives its pixels.
    Surface capture(const DrawList& list);
    Presenter::Way presentation() const { return presenter_.way(); }
    /// How many pixels the last `show` shaded: those that each of its draws covered, within its clip, counted once for
    /// each draw.
    double pixelsShaded() const { return shaded_; }
    /// Where the last `show` laid a layer that holds blended pixels over what was drawn beneath it, which can round
    /// them a level apart from drawing its items one by one.
    std::span<const Rect> blendedLayers() const { return blendedLayers_; }

private:
    /// A sheet's items but the last, as they were painted in earlier frames.
    struct KeptSheet {
        Ref<const Object> owner;
        Texture texture;
        std::vector<std::size_t> signatures;
    };

    /// An item to draw, or a layer in place of the items that it holds.
    struct Entry {
        const DrawItem* item = nullptr;
        const Layers::Layer* layer = nullptr;
        Rect bounds;
    };

    void draw(const DrawList& list, bool isWholeAsked);
    /// Gets the textures that the visible items need, and gives those items.
    std::span<const DrawItem> prepare(const DrawList& list);
    std::vector<Footprint> footprints(std::span<const DrawItem> items);
    Footprint footprint(const DrawItem& item);
    /// Follows the layers to this frame, and paints those that are new.
    void updateLayers(std::span<const DrawItem> items, std::span<const Rect> areas);
    void paintLayer(Layers::Layer& layer, std::span<const DrawItem> items);
    /// The items, with the painted layers in place of what they hold. `bounds` are the items', if any area is not the
    /// whole screen.
    void setEntries(std::span<const DrawItem> items, std::span<const Rect> bounds, std::span<Layers::Layer> layers);
    /// Draws, within each area, every entry that overlaps it.
    void drawWithin(std::span<const Rect> areas);
    void drawItems(std::span<const DrawItem> items);
    void drawEntry(const Entry& entry);
    /// Sets the texts that drawing the items will need, but not those of kept sheets.
    void setTexts(std::span<const DrawItem> items);
    float textDensity(const DrawItem& item) const;
    struct PlacedText {
        GpuImage& image;
        Rect box;
        Transform toScreen;
    };
    PlacedText place(const DrawItem& item, const Text& text);
    void drawShape(const DrawItem& item, const Quad& quad);
    void drawShape(const DrawItem& item, const Text* text);
    void drawShape(const DrawItem& item, const Line* line);
    void drawShape(const DrawItem& item, const SheetItems& sheet);
    SDL_Texture& updateKeptSheet(const Object& owner, std::span<const DrawItem> items);
    Texture makeSheet();
    /// Samples the texture without smoothing from now on, if `isExact`, or with it.
    void sample(SDL_Texture& texture, bool isExact);
    /// Draws `mesh_`.
    void submit(SDL_Texture* texture, SDL_BlendMode blend, const Rect& crop);
    /// Paints `area` in `color`, whatever lay there.
    void fill(const Rect& area, Color color);
    /// Copies a texture of the screen's size, within `area`.
    void copyTexture(SDL_Texture& texture, const Rect& area, Color color, SDL_BlendMode blend);

    static int noteLostPixels(void* renderer, SDL_Event* event);

    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    Presenter presenter_;
    Damage damage_;
    /// Off for the benchmarks' point of comparison, and when the whole screen is drawn in every frame.
    bool hasLayers_;
    /// For the benchmarks' point of comparison: smoothing even where each pixel lands on one.
    bool isSmoothAlways_;
    Layers layers_;
    /// Set when the window's pixels were lost, from whichever thread saw it.
    std::atomic<bool> isLost_ = false;
    PictureCache pictures_;
    TextCache texts_;
    GpuImage rimStrip_;
    Mesh mesh_;

    Vec2 pixels_;
    float pixelsPerUnit_ = 0;
    /// One for each depth of sheets within sheets.
    std::vector<Texture> sheets_;
    std::size_t sheetDepth_ = 0;
    std::list<KeptSheet> keptSheets_;
    /// For each item on the screen, in pixels: what a later item paints over, which it need not draw.
    std::vector<Rect> hiddenAreas_;
    Rect hidden_;
    /// What is being drawn is clipped to this.
    Rect within_;
    /// Whether a clip was last set on the window, rather than on a texture.
    bool isClipOnWindow_ = false;
    std::vector<Rect> bounds_;
    /// Whether each item paints over what lies beneath it without blending.
    std::vector<bool> isOpaque_;
    std::vector<Entry> entries_;
    std::vector<const Entry*> touching_;
    double shaded_ = 0;
    std::vector<Rect> blendedLayers_;
};

}  // namespace chimewood::desktop
