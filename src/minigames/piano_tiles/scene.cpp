/*
 * Builds the piano scene: scenery first, then the manager of the rows, then its canvas. No row is
 * made here; the manager is handed `buildRow` and the bursts as prefabs, functions that fill in an
 * object when a copy is wanted. A row is four cells side by side, and its component holds the
 * cells and their positions in lane order. The canvas comes last because it takes the manager with
 * its settings in place.
 */
#include "minigames/piano_tiles/piano_tiles.h"
#include "shell/popups/popup_parts.h"
#include "shell/screens/mascots.h"

namespace chimewood {
namespace {

constexpr int kLanes = 4;
constexpr float kLaneWidth = 1.76f;
/// From a tile's bottom edge.
constexpr Vec2 kTileCentre{0, 1.12f};

NormalPianoTile& addCell(Object& row) {
    Object& cell = row.addChild("Tile");
    auto& tile = cell.add<NormalPianoTile>();
    tile.sR = cell.add<SpriteRenderer>();
    tile.boxCollider2D = cell.add<BoxCollider>();
    for (const char* colour : {"blue", "purple", "pink", "teal", "orange", "green"}) {
        tile.tileImages.push_back(sprite(fmt::format("aurora/tile/{}", colour)));
    }
    tile.wrongSprite = sprite("aurora/wrong");
    // The tile's origin lies on its bottom edge, so the note is raised by 1.12 to sit in the
    // middle.
    tile.NoteSR = kit::picture(cell, "aurora/note", kTileCentre, uniform(0.9f));
    tile.tapEffect = kit::picture(cell, "aurora/played");
    return tile;
}

void buildRow(Object& root) {
    root.name = "Row";
    auto& row = root.add<pianoTileRow>();
    // Both lists grow once per lane, so entry i of `tiles` and entry i of `spawnPositions` belong
    // to the same lane.
    for (int lane = 0; lane < kLanes; ++lane) {
        row.tiles.emplace_back(addCell(root));
        row.spawnPositions.push_back(kit::gridCell(lane, kLanes, {kLaneWidth, 0}));
    }
}

Prefab burstOf(std::string_view picture) {
    // The lambda keeps a view, not a copy of the text, and runs after this function has returned.
    // The name passed in must outlive it, as a string literal does.
    return [picture](Object& root) {
        root.layer = Layer::Effects;
        ParticleStyle style = popups::confetti({picture, "effects/sparkle"}, 16, 6);
        style.size = {0.3f, 0.5f};
        root.addChild("Burst", kTileCentre).add<ParticleSystem>(std::move(style));
        root.add<ObjectDestroyCS>(2);
    };
}

void addScenery(Object& root) {
    Object& scenery = kit::backdrop(root, "aurora/backdrop", kit::Ambience::Sparkles);
    auto& lights = scenery.add<BackgroundFadeLoop>();
    lights.background1 = kit::picture(scenery, Sprite());
    lights.background2 = kit::picture(scenery, Sprite());
    for (int i = 1; i <= 4; ++i) lights.backgrounds.push_back(sprite(fmt::format("aurora/lights{}", i)));

    screens::addMusician(scenery, screens::kFox, {-5.3f, -2.85f}, 0.75f);
    screens::addMusician(scenery, screens::kPanda, {5.3f, -2.85f}, 0.75f);
    kit::picture(scenery, "aurora/keyboard", {0, -2.42f}).object().anchor = {0, -0.8f};
}

void buildContent(Object& root) {
    addScenery(root);

    auto& game = root.addChild("Rows").add<PianoTileManager>();
    // A tile every two seconds at first, and one a second after fifty hits.
    game.speed = {0, -1.2f};
    // Fifty hits add 50 × -0.024 = -1.2, which doubles the starting speed to -2.4.
    game.increaseSpeed = {0, -0.024f};
    game.spawnPositions = {{0, 1.4f}};
    game.tileRowPrefab = buildRow;
    game.particlesPrefab = {burstOf("effects/note1"), burstOf("effects/note2"), burstOf("effects/star")};
    for (int i = 1; i <= 8; ++i) game.tileSounds.push_back(clip(fmt::format("aurora/key{}", i)));
    game.wrongTapSound = clip("aurora/wrong");
    addPianoTilesCanvas(root, game);
}

}  // namespace

void buildPianoTiles(Object& root) {
    buildActivity(root, buildContent, {.shortcuts = false, .coins = false});
}

}  // namespace chimewood
