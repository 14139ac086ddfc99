#pragma once

#include <span>
#include <vector>

#include "desktop/sdl.h"
#include "engine/draw_list.h"

namespace chimewood::desktop {

/// Triangles of one colour, in pixels.
class Mesh {
public:
    /// Lines are textured with a strip this long whose first pixel alone is clear. Laid at a pixel a pixel from the
    /// line's rim inwards, it smooths the rim.
    static constexpr int kRimStripLength = 512;

    void begin(Color color);

    /// The whole of a texture over a box.
    void addQuad(const Rect& box, const Transform& toScreen);
    /// The borders are drawn `borderScale` times their own size.
    void addNineSlice(const Rect& box, const Picture& picture, float borderScale, const Transform& toScreen);
    void addLine(std::span<const Vec2> points, float width, const Transform& toScreen);

    /// The whole pixels that the triangles touch.
    Rect pixelBounds() const;
    void draw(SDL_Renderer& renderer, SDL_Texture* texture) const;

private:
    int addVertex(Vec2 position, Vec2 uv);
    void joinQuad(int a, int b, int c, int d);
    /// A slice of a disc, starting along `spoke` and turning through `sweep` radians.
    void addFan(Vec2 centre, Vec2 spoke, float sweep);

    SDL_Color color_{};
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace chimewood::desktop
