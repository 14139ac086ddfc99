/*
 * Lays out two rows of three peep-hole tiles and the sign that names a matched animal. Each tile
 * gets its line, window and resting pose here, and from then on MatchTheAnimalTile moves them. The
 * edge of a line copies its points, so the game code handles only the coloured one.
 */
#include "minigames/match_the_animal/match_the_animal.h"

namespace chimewood {
namespace {

/// The peep-hole at scale 1. It opens to twice this.
constexpr Vec2 kHole = uniform(1.06f);

/// The white edge that lets a line show on any backdrop.
class LineEdge : public Line {
public:
    explicit LineEdge(Line& inner) : inner_(inner) {
        // Leaves 0.05 of white on either side: a line of 0.16 gets an edge of 0.26.
        width = inner.width + 0.1f;
        inWorldSpace = inner.inWorldSpace;
    }

private:
    void onUpdate() override { points = inner_->points; }

    Ref<Line> inner_;
};

/// Behind all the tiles, which hide its ends.
Line& addLine(Object& tile, kit::Hue hue) {
    Object& core = tile.addChild("Line");
    core.order = -1;
    auto& line = core.add<Line>();
    line.color = kit::color(hue);
    line.width = 0.16f;
    line.inWorldSpace = false;

    Object& edge = core.addChild("Edge");
    edge.order = -1;
    edge.add<LineEdge>(line);
    return line;
}

MatchTheAnimalTile& addTile(Object& tiles, std::string_view picture, int column, float y) {
    constexpr std::array kLineHues{kit::Hue::Red, kit::Hue::Yellow, kit::Hue::Pink};
    // The column picks both the cell and the line's hue, so tiles above each other share a hue
    // whether or not they match. A fourth column would need a fourth hue, as at() throws past the
    // end.
    Object& root = kit::picture(tiles, picture, kit::gridCell(column, 3, {3.2f, 0}, {0, y})).object();
    root.name = "Animal tile";
    root.add<CircleCollider>(1.17f);
    auto& tile = root.add<MatchTheAnimalTile>();
    tile.Lr = addLine(root, kLineHues.at(column));

    Object& window = root.addChild("Peep-hole");
    window.sheet = Sheet::Fresh;
    tile.Mask = kit::picture(window, "pairs/hole", {}, kHole).object();
    tile.sRAnimalImage = kit::picture(window, Sprite(), {}, uniform(1.62f));
    tile.sRAnimalImage->blend = Blend::Inside;
    kit::sway(tile.sRAnimalImage->object(), 5, 2.8f);
    // A child of the hole, so it moves and grows with it when the tile opens.
    kit::picture(tile.Mask, "pairs/rim", {}, kHole).object().order = 1;

    // The animals look left, so this brings their heads to the hole.
    tile.posAnim = {0.17f, -0.12f};
    tile.posMask = {0, 0.02f};
    // The hole rests at 1.06 times 1.3, about 1.38, and opens to 2.12. All three resting values
    // must be set before the tile's onStart, which applies them through ResetLine.
    tile.scaleMask = uniform(1.3f);
    return tile;
}

void buildContent(Object& root) {
    auto& game = root.add<MatchTheAnimalGameManager>();
    game.buildStage();
    for (int column = 0; column < MatchTheAnimalGameManager::kPairs; ++column) {
        game.TileUp.emplace_back(addTile(game.MainTile, "pairs/top", column, 1.42f));
        game.TileBottom.emplace_back(addTile(game.MainTile, "pairs/bottom", column, -1.74f));
    }

    Object& sign = kit::slab(root, kit::Hue::Purple, {-0.15f, 3.02f}, {4, 1.25f}).object();
    sign.layer = Layer::Ui;
    game.canvasAnimalName = sign;
    game.txtObjName = kit::label(sign, "", {0, 0.1f}, 0.8f, 3.5f);
}

}  // namespace

void buildMatchTheAnimal(Object& root) {
    buildActivity(root, buildContent);
}

}  // namespace chimewood
