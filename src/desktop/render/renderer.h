#pragma once

#include <list>
#include <span>

#include "desktop/render/mesh.h"
#include "desktop/render/picture_cache.h"
#include "desktop/render/text_cache.h"

namespace chimewood::desktop {

/// Draws the engine's lists into a window. All colour is premultiplied, which keeps edges free of dark fringes.
class Renderer {
public:
    /// Throws if the machine has no OpenGL, not even in software.
    Renderer(SDL_Window& window, const AssetSource& source);

    void expect(const Sprite& sprite) { pictures_.expect(sprite); }

    /// Draws a list and shows it.
    void show(const DrawList& list);
    /// Draws a list, without showing it, and gives its pixels.
    Surface capture(const DrawList& list);

private:
    /// A sheet's items but the last, as they were painted in earlier frames.
    struct KeptSheet {
        Ref<const Object> owner;
        Texture texture;
        std::vector<std::size_t> signatures;
    };

    void draw(const DrawList& list);
    void drawItems(std::span<const DrawItem> items);
    /// Sets the texts that drawing the items will need, but not those of kept sheets.
    void setTexts(std::span<const DrawItem> items);
    float textDensity(const DrawItem& item) const;
    void drawShape(const DrawItem& item, const Quad& quad);
    void drawShape(const DrawItem& item, const Text* text);
    void drawShape(const DrawItem& item, const Line* line);
    void drawShape(const DrawItem& item, const SheetItems& sheet);
    SDL_Texture& updateKeptSheet(const Object& owner, std::span<const DrawItem> items);
    Texture makeSheet();
    /// Draws `mesh_`.
    void submit(SDL_Texture* texture, SDL_BlendMode blend, const Rect& crop);
    void copySheet(SDL_Texture& sheet, const Rect& area, Color color, SDL_BlendMode blend);

    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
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
};

}  // namespace chimewood::desktop
