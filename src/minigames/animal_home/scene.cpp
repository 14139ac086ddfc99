/*
 * Lays out the scene: each home gets its spoken question, and TileUp is filled from left to right.
 * buildStage has to run first, because it makes the homes in BG and the MainTile that the rest is
 * added to.
 */
#include "minigames/animal_home/animal_home.h"

namespace chimewood {
namespace {

constexpr Vec2 kTileSize{2.6f, 2.6f};

/// Asks who lives in a home when that home is shown.
class Question : public Component {
public:
    explicit Question(Clip words) : words_(std::move(words)) {}

private:
    void onStart() override { SoundHelperCS::instance->playSound(words_); }

    Clip words_;
};

FindAnimalHomeScript& addTile(Object& tiles, int index) {
    Object& root = tiles.addChild("Animal tile", kit::gridCell(index, 3, {2.9f, 0}, {0, -1.55f}));
    root.add<BoxCollider>(kTileSize);
    kit::slab(root, kit::Hue::Cream, {}, kTileSize);
    auto& tile = root.add<FindAnimalHomeScript>();
    // Starts without a sprite; ShowMatchObject deals one before the tiles grow into view.
    tile.sRAnimalImage = kit::picture(root.addChild("Face", {0, 0.05f}), Sprite(), {}, uniform(2.05f));
    kit::sway(tile.sRAnimalImage->object(), 3, 2.6f);
    return tile;
}

void buildContent(Object& root) {
    auto& game = root.add<AnimalIdentitfyScript>();
    game.buildStage();

    // In the order of the home numbers, which index it below.
    constexpr std::array kQuestions{"animal_home/farm", "animal_home/sea", "animal_home/jungle"};
    for (int home = 0; home < AnimalGame::kHomes; ++home) game.BG[home]->add<Question>(clip(kQuestions.at(home)));

    kit::bob(kit::picture(game.MainTile, "animal_home/question", {0, 1.1f}).object(), 0.06f);
    for (int i = 0; i < AnimalGame::kHomes; ++i) game.TileUp.emplace_back(addTile(game.MainTile, i));
}

}  // namespace

void buildAnimalHome(Object& root) {
    buildActivity(root, buildContent);
}

}  // namespace chimewood
