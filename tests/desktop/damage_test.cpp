#include "desktop/render/damage.h"

#include <cstdlib>
#include <fstream>

#include "core/core.h"
#include "desktop/images.h"
#include "desktop/render/layers.h"
#include "minigames/collect_objects/collect_objects.h"
#include "shell/activity.h"
#include "shell/popups/balloons.h"
#include "support/menus.h"
#include "support/real_app.h"
#include "support/temp_dir.h"

// Last, because the window system's macros take common words.
#include <SDL_syswm.h>

namespace chimewood {
namespace {

using desktop::Damage;
using desktop::Footprint;

Rect box(float x, float y, float width, float height) {
    return {{x, y}, {x + width, y + height}};
}

Footprint item(std::size_t look, const Rect& bounds) {
    return {.look = look, .bounds = bounds};
}

Footprint sheet(std::size_t look, const Rect& bounds, std::vector<Footprint> inner) {
    return {.look = look, .bounds = bounds, .isSheet = true, .inner = std::move(inner)};
}

/// Whether every point of `area` lies in one of `areas`.
bool covers(std::span<const Rect> areas, const Rect& area) {
    for (float y = area.min.y + 0.5f; y < area.max.y; ++y) {
        for (float x = area.min.x + 0.5f; x < area.max.x; ++x) {
            if (std::ranges::none_of(areas, [&](const Rect& each) { return each.contains({x, y}); })) return false;
        }
    }
    return true;
}

float areaOf(std::span<const Rect> areas) {
    float total = 0;
    for (const Rect& area : areas) total += area.size().x * area.size().y;
    return total;
}

const Vec2 kScreen{400, 300};
const std::vector<Footprint> kStill{item(1, box(0, 0, 400, 300)), item(2, box(10, 10, 20, 20)),
                                    item(3, box(100, 100, 30, 30)), item(4, box(300, 200, 10, 10))};

TEST(Damage, CoversWhatCameWentMovedOrChangedAndNothingElse) {
    struct Case {
        const char* what;
        std::vector<Footprint> next;
        std::vector<Rect> changed;
    };
    std::vector<Footprint> moved = kStill;
    moved[2].bounds = box(150, 100, 30, 30);
    std::vector<Footprint> recoloured = kStill;
    recoloured[1].look = 20;
    std::vector<Footprint> swapped = kStill;
    std::swap(swapped[1], swapped[2]);
    std::vector<Footprint> came = kStill;
    came.insert(came.begin() + 2, item(5, box(200, 50, 10, 10)));
    came.push_back(item(6, box(50, 250, 5, 5)));
    std::vector<Footprint> went = kStill;
    went.erase(went.begin() + 3);
    const std::vector<Case> cases{
        {"still", kStill, {}},
        {"moved", moved, {box(100, 100, 30, 30), box(150, 100, 30, 30)}},
        {"recoloured", recoloured, {box(10, 10, 20, 20)}},
        {"swapped", swapped, {box(10, 10, 20, 20)}},
        {"came", came, {box(200, 50, 10, 10), box(50, 250, 5, 5)}},
        {"went", went, {box(300, 200, 10, 10)}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Damage damage;
        ASSERT_EQ(damage.update(kStill, kScreen).size(), 1) << "the first frame is drawn whole";
        const std::span<const Rect> areas = damage.update(test.next, kScreen);
        for (const Rect& changed : test.changed) EXPECT_TRUE(covers(areas, changed));
        // Merging may take in a little more, but never most of the screen.
        EXPECT_LE(areaOf(areas), 4 * areaOf(test.changed) + 1);
    }
}

TEST(Damage, ASheetIsDrawnAgainOnlyWhereItsItemsChanged) {
    const std::vector<Footprint> before{item(1, box(0, 0, 400, 300)),
                                        sheet(7, box(0, 0, 400, 300), {item(2, box(10, 10, 20, 20))})};
    std::vector<Footprint> stroked = before;
    stroked[1].bounds = box(0, 0, 400, 300);
    stroked[1].inner.push_back(item(3, box(200, 200, 8, 8)));
    std::vector<Footprint> moved = before;
    moved[1].look = 8;

    Damage damage;
    damage.update(before, kScreen);
    const std::span<const Rect> added = damage.update(stroked, kScreen);
    EXPECT_TRUE(covers(added, box(200, 200, 8, 8)));
    EXPECT_LT(areaOf(added), 100);
    EXPECT_EQ(areaOf(damage.update(moved, kScreen)), 400 * 300);
}

TEST(Damage, ANewSizeOrAForgottenFrameIsDrawnWholeAndTheAgeOfABufferAddsUp) {
    Damage damage;
    damage.update(kStill, kScreen);
    EXPECT_EQ(areaOf(damage.update(kStill, {500, 300})), 500 * 300);
    damage.forget();
    EXPECT_EQ(areaOf(damage.update(kStill, {500, 300})), 500 * 300);

    std::vector<Footprint> next = kStill;
    next[3].look = 40;
    damage.update(next, {500, 300});
    EXPECT_TRUE(damage.update(next, {500, 300}).empty()) << "a frame that changed nothing is no frame at all";
    next[1].look = 41;
    damage.update(next, {500, 300});
    const std::vector<Rect> twoFrames = damage.since(2);
    EXPECT_TRUE(covers(twoFrames, box(300, 200, 10, 10)));
    EXPECT_TRUE(covers(twoFrames, box(10, 10, 20, 20)));
    EXPECT_LT(areaOf(twoFrames), 5000);
    for (const int unknown : {0, 9}) EXPECT_EQ(areaOf(damage.since(unknown)), 500 * 300) << unknown;
}

TEST(Damage, MergedAreasAreFewApartAndCoverAll) {
    Random random(3);
    std::vector<Rect> areas;
    for (int i = 0; i < 200; ++i) {
        areas.push_back(box(std::floor(random.real(0, 1300)), std::floor(random.real(0, 700)), 7, 9));
    }
    const std::vector<Rect> merged = desktop::mergeAreas(areas, Damage::kMostAreas);
    EXPECT_LE(merged.size(), Damage::kMostAreas);
    for (const Rect& area : areas) EXPECT_TRUE(covers(merged, area));
    for (std::size_t i = 0; i < merged.size(); ++i) {
        for (std::size_t j = i + 1; j < merged.size(); ++j) EXPECT_TRUE(merged[i].intersection(merged[j]).empty());
    }
}

/// Plays frames to `Layers`: each frame the items whose looks are given, where a look that differs from the frame
/// before's is a change.
class LayersOfStillItems : public testing::Test {
protected:
    /// The first item alone is opaque, unless `isOpaque` says otherwise.
    void play(int frames, const std::vector<int>& looks, const std::vector<Rect>& bounds, std::span<const Rect> areas,
              std::vector<bool> isOpaque = {}) {
        if (isOpaque.empty()) {
            isOpaque.assign(looks.size(), false);
            isOpaque[0] = true;
        }
        for (int frame = 0; frame < frames; ++frame) {
            std::vector<std::size_t> earlier(looks.size(), Damage::kCame);
            for (std::size_t i = 0; i < looks.size(); ++i) {
                const auto same = std::ranges::find(lastLooks_, looks[i]);
                if (same != lastLooks_.end()) earlier[i] = same - lastLooks_.begin();
            }
            layers_.update(std::vector<DrawItem>(looks.size()), bounds, isOpaque, earlier, areas, kScreen);
            lastLooks_ = looks;
        }
    }
    /// The first and last item of each layer.
    std::vector<std::pair<std::size_t, std::size_t>> held() {
        std::vector<std::pair<std::size_t, std::size_t>> runs;
        for (const desktop::Layers::Layer& layer : layers_.layers())
            runs.emplace_back(layer.first, layer.first + layer.count - 1);
        return runs;
    }

    desktop::Layers layers_;
    std::vector<int> lastLooks_;
};

TEST_F(LayersOfStillItems, AreMadeWhereTheySaveDrawingAndFollowTheirItemsUntilOneChanges) {
    // A backdrop, two cards beneath a mover, and two above it, all where the mover is drawn.
    const Rect where = box(100, 100, 150, 120);
    const std::vector<Rect> bounds{box(0, 0, 400, 300), where, where, box(120, 110, 40, 40), where, where};
    const std::vector<Rect> areas{where};
    std::vector<int> looks{1, 2, 3, 4, 5, 6};
    for (int frame = 0; frame < desktop::Layers::kStillFrames; ++frame) {
        play(1, looks, bounds, areas);
        EXPECT_TRUE(held().empty()) << "nothing is kept before it stood still a while";
        looks[3] += 10;
    }
    using Runs = std::vector<std::pair<std::size_t, std::size_t>>;
    play(1, looks, bounds, areas);
    EXPECT_EQ(held(), (Runs{{0, 2}})) << "one at a time";
    looks[3] += 10;
    play(1, looks, bounds, areas);
    EXPECT_EQ(held(), (Runs{{0, 2}, {4, 5}}));
    EXPECT_TRUE(layers_.layers()[0].isOpaque);
    EXPECT_EQ(layers_.layers()[1].bounds, where);

    // An item that comes between them parts the lowest, whose still part is kept anew, and moves the other along.
    looks.insert(looks.begin() + 1, 7);
    std::vector<Rect> moreBounds = bounds;
    moreBounds.insert(moreBounds.begin() + 1, box(390, 0, 10, 10));
    looks[4] += 10;
    play(1, looks, moreBounds, areas);
    EXPECT_EQ(held(), (Runs{{2, 3}, {5, 6}}));
    EXPECT_FALSE(layers_.layers()[0].isOpaque);

    looks[6] += 10;
    looks[4] += 10;
    play(1, looks, moreBounds, areas);
    EXPECT_EQ(held(), (Runs{{2, 3}})) << "a layer goes when any of its items changes";

    layers_.clear();
    play(desktop::Layers::kStillFrames + 1, looks, moreBounds, std::vector<Rect>{box(300, 0, 100, 100)});
    EXPECT_TRUE(held().empty()) << "nor is one made where keeping it would save nothing";

    // Blending a layer of opaque cards over the mover would cost more than painting them over it.
    layers_.clear();
    std::vector<int> moving{1, 2, 3, 4};
    for (int frame = 0; frame <= desktop::Layers::kStillFrames; ++frame) {
        play(1, moving, {box(0, 0, 400, 300), box(120, 110, 40, 40), where, where}, areas, {true, false, true, true});
        moving[1] += 10;
    }
    EXPECT_TRUE(held().empty());
}

/// How far each colour of a pixel in the window may be from the same list drawn whole, and where a layer of blended
/// pixels was laid over what lay beneath, which rounds once more.
constexpr int kLevelsApart = 1;
constexpr int kLevelsApartOverABlendedLayer = 2;

bool isNear(std::uint32_t seen, std::uint32_t expected, int levels) {
    for (int shift = 0; shift < 24; shift += 8) {
        const auto level = [&](std::uint32_t pixel) { return static_cast<int>((pixel >> shift) & 0xff); };
        if (std::abs(level(seen) - level(expected)) > levels) return false;
    }
    return true;
}

/// Calls `check` in every frame, where the app would draw it.
class CheckingPlayer : public test::Player {
public:
    CheckingPlayer(Options options, std::function<void()> check)
        : Player(std::move(options)), check_(std::move(check)) {}

    void step() override { runFrame(check_); }

private:
    std::function<void()> check_;
};

/// Plays the app in a real window and, after every frame, checks that the window, drawn only where it changed, shows
/// what drawing the same list whole would.
class DrawnWhereChanged : public testing::TestWithParam<std::string> {
protected:
    void start(desktop::AdMode ads = desktop::AdMode::Instant) {
        setenv("DISPLAY", display_.name().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("CHIMEWOOD_PRESENT", GetParam().c_str(), 1);
        // There is no session bus here. Asked to find one, SDL's bus library would start one from a child of this
        // process, which already runs threads: under the sanitizers that child can hang on a lock held by one of them.
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null", 1);
        // Smaller than the screen, which keeps each frame's comparison quick.
        player_.emplace(
            test::Player::Options{.app = {.window = {.width = 800, .height = 450}, .ads = ads}, .windowed = true},
            [this] { check(); });
        isStarted_ = true;
    }
    test::Player& player() { return *player_; }
    App& app() { return player_->app(); }

    void resize(int width, int height) {
        SDL_Window& window = app().window().handle();
        SDL_SetWindowSize(&window, width, height);
        const bool resized = player().waitUntil([&] {
            SDL_PumpEvents();
            return app().window().pixels() == Vec2{static_cast<float>(width), static_cast<float>(height)};
        });
        ASSERT_TRUE(resized);
        app().runtime().resize(app().window().pixels(), app().window().density());
    }

    /// As when the textures behind the window are lost: the next frame draws all of it, though little changed.
    void loseTextures() {
        SDL_Event lost{.type = SDL_RENDER_TARGETS_RESET};
        SDL_PushEvent(&lost);
        SDL_FlushEvent(SDL_RENDER_TARGETS_RESET);
        player().step();
        const Vec2 pixels = app().window().pixels();
        EXPECT_GE(app().renderer().pixelsShaded(), pixels.x * pixels.y);
    }

    void TearDown() override {
        if (isStarted_) {
            EXPECT_GT(framesChecked_, 60);
        }
    }

private:
    /// Shows the list, or the whole of it, and gives the window's pixels once the window system has done all that it
    /// was asked.
    desktop::Surface show(const DrawList& list, bool isWhole = false) {
        isWhole ? app().renderer().showWhole(list) : app().renderer().show(list);
        SDL_Window& window = app().window().handle();
        SDL_SysWMinfo system;
        SDL_VERSION(&system.version);
        SDL_GetWindowWMInfo(&window, &system);
        XSync(system.info.x11.display, False);

        const std::string screen = display_.pixels();
        int left = 0;
        int top = 0;
        SDL_GetWindowPosition(&window, &left, &top);
        const Vec2 pixels = app().window().pixels();
        desktop::Surface seen = desktop::blankSurface(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
        for (int y = 0; y < seen->h; ++y) {
            std::memcpy(static_cast<std::byte*>(seen->pixels) + y * seen->pitch,
                        screen.data() + ((top + y) * 1366 + left) * 4, seen->w * 4);
        }
        return seen;
    }

    void check() {
        if (hasFailed_) return;
        const DrawList list = app().runtime().drawList();
        const desktop::Surface drawn = show(list);
        const std::span<const Rect> laid = app().renderer().blendedLayers();
        const std::vector<Rect> blended(laid.begin(), laid.end());
        // Drawn the same way, into the same window, but whole and without the kept layers.
        const desktop::Surface whole = show(list, true);

        int wrong = 0;
        Rect where{{1e9f, 1e9f}, {-1e9f, -1e9f}};
        for (int y = 0; y < whole->h; ++y) {
            const auto expected = desktop::rowOf(*whole, y);
            const auto seen = desktop::rowOf(*drawn, y);
            if (std::ranges::equal(expected, seen)) continue;
            for (int x = 0; x < whole->w; ++x) {
                const Vec2 middle{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                const bool isOverLayer =
                    std::ranges::any_of(blended, [&](const Rect& area) { return area.contains(middle); });
                if (isNear(seen[x], expected[x], isOverLayer ? kLevelsApartOverABlendedLayer : kLevelsApart)) continue;
                ++wrong;
                where = where.including({static_cast<float>(x), static_cast<float>(y)});
            }
        }
        ++framesChecked_;
        if (wrong == 0) return;
        hasFailed_ = true;
        const std::filesystem::path folder = std::filesystem::temp_directory_path();
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::ranges::replace(name, '/', '-');
        std::ofstream(folder / (name + "-drawn.png"), std::ios::binary) << desktop::encodePng(*drawn);
        std::ofstream(folder / (name + "-whole.png"), std::ios::binary) << desktop::encodePng(*whole);
        ADD_FAILURE() << wrong << " pixels differ in frame " << framesChecked_ << ", within " << where.min.x << ","
                      << where.min.y << " to " << where.max.x << "," << where.max.y << " in " << scenes::activeName()
                      << "; both pictures are in " << folder;
    }

    test::VirtualDisplay display_;
    std::optional<CheckingPlayer> player_;
    bool isStarted_ = false;
    bool hasFailed_ = false;
    int framesChecked_ = 0;
};

TEST_P(DrawnWhereChanged, AMenuThatScrolls) {
    start();
    player().open("LevelScreen");
    player().wait(1);
    for (int i = 0; i < 3; ++i) player().drag({4, -0.5f}, {-3, -0.5f}, 0.15f);
    player().wait(0.5f);
    for (int notches = 0; notches < 6; ++notches) {
        app().runtime().push({PointerEvent::Kind::Wheel, camera::toScreen({0, 0}), 1});
        player().step();
    }
    player().wait(0.5f);
}

TEST_P(DrawnWhereChanged, AGameThroughTheLoadingOverlayWithAFastDragAPopupAndTheCelebration) {
    start();
    test::enterMiniGame(player(), 2);
    player().waitFor<CollectObjectManager>();
    for (int i = 0; i < 4; ++i) {
        player().drag({-5, -2}, {5, -2}, 0.1f);
        player().wait(0.4f);
    }
    player().tap("Back");
    player().wait(1);
    player().tap("No");
    player().wait(0.5f);
    celebrateAndReplay();
    const Ref<BalloonPopManager> balloons = player().waitFor<BalloonPopManager>();
    for (int popped = 0; balloons && popped < 5; player().step()) {
        const Ref<BalloonPopCS> balloon = test::Player::live<BalloonPopCS>();
        if (balloon && camera::view().grown(-0.6f).contains(balloon->object().position())) {
            player().tap(balloon->object().position());
            ++popped;
        }
    }
    player().wait(1);
}

TEST_P(DrawnWhereChanged, AColouringPageWithStrokesAndFills) {
    start();
    player().open("ColoringPage", {0});
    player().wait(1.5f);
    player().tap("Pencil 4");
    player().drag({1.5f, 2.8f}, {0.35f, 0.45f});
    player().tap(Vec2{1.65f, -1.1f});
    player().wait(0.5f);
    player().open("ColoringFreeHand");
    player().wait(1);
    for (int stroke = 0; stroke < 4; ++stroke) {
        const float y = -1 + 0.6f * static_cast<float>(stroke);
        player().drag({-3, y}, {3, y + 0.5f}, 0.25f);
    }
    player().wait(0.5f);
}

TEST_P(DrawnWhereChanged, TheMainScreenAsItComesInAndAsItLeavesAfterARest) {
    start();
    player().open("MainScreen");
    // The character slides in and hops, and then only the clouds, the rays and the buttons move.
    player().wait(4);
    player().tap("PLAY");
    player().arriveAt("LevelScreen");
    player().wait(1);
}

TEST_P(DrawnWhereChanged, TheLevelScreenBesideItsCardAsTilesBounceAndInANewSize) {
    start(desktop::AdMode::House);
    player().open("LevelScreen");
    const auto isCardShown = [] {
        return std::ranges::any_of(
            drive::shownAds(), [](const drive::ShownAd& ad) { return ad.format == platform::AdFormat::NativeOverlay; });
    };
    ASSERT_TRUE(player().waitUntil(isCardShown, 5));
    // Every two seconds a tile bounces, among others that stand still.
    player().wait(4.5f);
    // A tile sinks while it is held, and opens its shelf once let go.
    const auto tile = drive::targetIn(*scenes::all().find("Instruments"));
    ASSERT_TRUE(tile);
    player().down(tile->at);
    player().wait(0.5f);
    player().up();
    player().wait(1.5f);
    resize(1000, 420);
    player().wait(1);
}

TEST_P(DrawnWhereChanged, AnInstrumentAtRestUnderAPopupAfterLostTexturesAndInWindowsOfNewSizes) {
    start();
    player().open("MusicalInstrument", {1, 0});
    player().wait(1);
    player().tap("Back");
    player().wait(1);
    player().tap("No");
    player().wait(1);
    loseTextures();
    player().wait(0.5f);
    resize(1000, 420);
    player().wait(0.5f);
    player().tap(Vec2{0, -1});
    player().wait(0.5f);
    resize(640, 480);
    player().wait(0.5f);
}

TEST_P(DrawnWhereChanged, AnAdThatShowsAndHides) {
    start(desktop::AdMode::House);
    player().open("LevelScreen");
    ASSERT_TRUE(player().waitUntil([] { return GoogleAds::instance->isInterstitialAdReady(); }, 10));
    GoogleAds::instance->ShowInterstitialAd();
    player().wait(2);
    player().tap("Close");
    player().wait(1);
}

INSTANTIATE_TEST_SUITE_P(EachWayOfShowing, DrawnWhereChanged, testing::Values("copy", "target"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace chimewood
