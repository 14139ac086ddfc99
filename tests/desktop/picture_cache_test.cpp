#include "desktop/render/picture_cache.h"

#include <atomic>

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

/// Pictures of the packs, all alike, which counts how often one is read for decoding.
class CountingPack : public NoAssets {
public:
    std::optional<std::string> readPicture(std::string_view /*name*/) const override {
        ++reads;
        return desktop::encodePng(*desktop::blankSurface(40, 40));
    }

    mutable std::atomic<int> reads = 0;
};

TEST(PictureCache, TakesWhatWasDecodedEarlyWhereItWantsTheSameSize) {
    constexpr float kPixelsPerUnit = 10;
    const desktop::Surface screen = desktop::blankSurface(100, 100);
    const desktop::Owned<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateSoftwareRenderer(screen.get()));
    const CountingPack source;
    // Large enough to be kept at the screen's resolution, unless drawn enlarged.
    const auto picture = [](const std::string& name) {
        return Sprite(std::make_shared<const Picture>(Picture{.name = name, .size = {4, 4}}));
    };
    const Sprite drawn = picture("drawn");
    const Sprite laterAsItIs = picture("later as it is");
    const Sprite laterEnlarged = picture("later enlarged");
    const auto item = [&](const Sprite& sprite, float enlarged) {
        return DrawItem{.shape = Quad{&sprite, {{}, {4, 4}}},
                        .toScreen = {.xAxis = {kPixelsPerUnit * enlarged, 0}, .yAxis = {0, kPixelsPerUnit * enlarged}},
                        .color = kWhite,
                        .crop = {{}, {100, 100}}};
    };

    const DrawList first{.pixels = {100, 100}, .pixelsPerUnit = kPixelsPerUnit, .items = {item(drawn, 1)}};
    desktop::PictureCache::decodeEarly(source, first, std::vector{drawn, laterAsItIs, laterEnlarged});
    ASSERT_EQ(source.reads, 3);

    desktop::PictureCache cache(*renderer, source);
    cache.prepare(first.items, kPixelsPerUnit, [] {});
    EXPECT_TRUE(cache.find(drawn));
    EXPECT_EQ(source.reads, 3) << "decoded again";

    const std::vector later{item(drawn, 1), item(laterAsItIs, 1), item(laterEnlarged, 2)};
    cache.prepare(later, kPixelsPerUnit, [] {});
    for (const Sprite& sprite : {drawn, laterAsItIs, laterEnlarged}) EXPECT_TRUE(cache.find(sprite)) << sprite->name;
    EXPECT_EQ(source.reads, 4) << "only the enlarged picture needs more pixels than were decoded";
}

}  // namespace
}  // namespace chimewood
