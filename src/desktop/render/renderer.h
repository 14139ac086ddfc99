#pragma once

#include <atomic>
#include <list>
#include <span>

#include "desktop/render/damage.h"
#include "desktop/render/mesh.h"
#include "desktop/render/picture_cache.h"
#include "desktop/render/presenter.h"
#include "desktop/render/text_cache.h"

namespace chimewood::desktop {

/// Draws the engine's lists into a window. All colour is premultiplied, which keeps edges free of dark fringes.
/// A frame draws and shows only where the list differs from the last one shown, and nothing if it is the same.
class Renderer {
public:
    /// Throws if the machine has no OpenGL, not even in software.
    Renderer(SDL_Window& window, const AssetSource& source);
    Renderer(const Renderer&) = delete;
    ~Renderer();

    void expect(const Sprite& sprite) { pictures_.expect(sprite); }

    /// Draws a list and shows it.
    void show(const DrawList& list);
    /// Draws a whole list, without showing it, and gives its pixels.
    Surface capture(const DrawList& list);
    Presenter::Way presentation() const { return presenter_.way(); }
    /// How many pixels the last `show` shaded: those that each of its draws covered, within its clip, counted once for
    /// each draw.
    double pixelsShaded() const { return shaded_; }

private:
    /// A sheet's items but the last, as they were painted in earlier frames.
    struct KeptSheet {
        Ref<const Object> owner;
        Texture texture;
        std::vector<std::size_t> signatures;
    };

    /// Gets the textures that the visible items need, and gives those items.
    std::span<const DrawItem> prepare(const DrawList& list);
    std::vector<Footprint> footprints(std::span<const DrawItem> items);
    Footprint footprint(const DrawItem& item);
    /// Draws, within each area, everything that overlaps it. `bounds` are the items', if any area is not the whole
    /// screen.
    void drawWithin(std::span<const DrawItem> items, std::span<const Rect> areas, std::span<const Rect> bounds);
    void drawItems(std::span<const DrawItem> items);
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
    /// Draws `mesh_`.
    void submit(SDL_Texture* texture, SDL_BlendMode blend, const Rect& crop);
    void copySheet(SDL_Texture& sheet, const Rect& area, Color color, SDL_BlendMode blend);

    static int noteLostPixels(void* renderer, SDL_Event* event);

    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    Presenter presenter_;
    Damage damage_;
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
    std::vector<const DrawItem*> touching_;
    double shaded_ = 0;
};

}  // namespace chimewood::desktop
