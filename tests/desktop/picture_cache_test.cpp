#include "desktop/render/picture_cache.h"

#include <gmock/gmock.h>

#include "desktop/images.h"

namespace chimewood {
namespace {

/// Every picture here brings its own file.
class NoAssets : public AssetSource {
public:
    std::optional<Picture> findPicture(std::string_view /*name*/) const override { return std::nullopt; }
    std::optional<SoundShape> findSound(std::string_view /*name*/) const override { return std::nullopt; }
    std::optional<std::string> read(std::string_view /*name*/) const override { return std::nullopt; }
    std::optional<std::string> readPicture(std::string_view /*name*/) const override { return std::nullopt; }
    std::vector<std::int16_t> decodeSound(std::string_view /*name*/) const override { return {}; }
    std::optional<Vec2> measureImage(std::string_view /*file*/) const override { return std::nullopt; }
};

// At 10 pixels a unit the budget is 168000 bytes: four pictures of 100 x 100 pixels, and a fifth has no room.
TEST(PictureCache, KeepsWhatTheSceneDrewLatelyAndLetsGoOfWhatItLeft) {
    constexpr float kPixelsPerUnit = 10;
    const desktop::Surface screen = desktop::blankSurface(100, 100);
    const desktop::Owned<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateSoftwareRenderer(screen.get()));
    const NoAssets source;
    const desktop::Surface pixels = desktop::blankSurface(100, 100);
    const std::string file = desktop::encodePng(*pixels);

    // The scene's own holds, and those that the asset store would keep beside them.
    std::vector<Sprite> inScene;
    for (int i = 0; i < 6; ++i) {
        inScene.emplace_back(std::make_shared<const Picture>(
            Picture{.name = "picture " + std::to_string(i), .size = {10, 10}, .file = file}));
    }
    const std::vector<Sprite> inStore = inScene;

    desktop::PictureCache cache(*renderer, source);
    const auto drawFrame = [&](std::initializer_list<int> shown) {
        std::vector<DrawItem> items;
        for (const int i : shown) {
            items.push_back({.shape = Quad{&inStore[i], {{}, {10, 10}}},
                             .toScreen = {.xAxis = {kPixelsPerUnit, 0}, .yAxis = {0, kPixelsPerUnit}},
                             .color = kWhite,
                             .crop = {{}, {100, 100}}});
        }
        cache.prepare(items, kPixelsPerUnit, [] {});
    };

    // Three pictures stay on the screen while two frames of a flip-book take turns.
    for (int turn = 0; turn < 10; ++turn) drawFrame({0, 1, 2, 3 + turn % 2});
    EXPECT_TRUE(cache.find(inStore[3]));
    EXPECT_TRUE(cache.find(inStore[4]));

    inScene.erase(inScene.begin() + 3, inScene.begin() + 5);
    drawFrame({0, 1, 2, 5});
    EXPECT_FALSE(cache.find(inStore[3]));
    EXPECT_FALSE(cache.find(inStore[4]));
    for (const int shown : {0, 1, 2, 5}) EXPECT_TRUE(cache.find(inStore[shown]));
}

}  // namespace
}  // namespace chimewood
