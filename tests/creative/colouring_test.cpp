/*
 * Plays the fill and freehand colouring pages through the pointer and judges them mostly by the
 * colour of pixels on the rendered screen. Places are given in world units and go through the
 * camera to find their pixel. Turning a page or resetting it replaces the page object, so tests
 * fetch it again through the fixture after a reload, while the page number and some other state
 * stay in DataManager. The closing tests read the saved picture back and make a save fail by
 * limiting the size of files.
 */
#include <csignal>

#include <sys/resource.h>

#include "core/core.h"
#include "creative/colouring/controllers.h"
#include "desktop/images.h"
#include "shell/catalogue.h"
#include "support/player.h"
#include "support/temp_dir.h"

namespace chimewood {
namespace {

// Colours as 0xRRGGBB, the form colourAt returns. A newly opened page paints with kRed until a
// pencil is tapped; Pencil 2 gives kYellow and Pencil 4 gives kBlue.
constexpr std::uint32_t kRed = 0xff4d5e, kYellow = 0xffd23f, kBlue = 0x3aa6ff, kPaper = 0xffffff, kInk = 0x3b2a5a;
/// On the first fill page, which shows a train.
constexpr Vec2 kSky{1.5f, 2.8f}, kCab{0.3f, -0.4f}, kWindow{0.35f, 0.45f}, kWagon{1.65f, -1.1f};

// Finds the row by bytes, since pitch may exceed the width of the pixels, and only then reads it
// as 32-bit values. The mask drops the top byte so that the rest compares with the constants
// above. The place must lie on the surface, as nothing here checks it.
std::uint32_t colourAt(const SDL_Surface& screen, Vec2 world) {
    const Vec2 pixel = camera::toScreen(world);
    const auto* row = static_cast<const std::byte*>(screen.pixels) + static_cast<int>(pixel.y) * screen.pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[static_cast<int>(pixel.x)] & 0xffffff;
}

/// While it lives, a write fails once its file holds a kilobyte, as on a disk that has filled up.
class FullDisk {
public:
    // By default SIGXFSZ ends the process. Ignoring it before the limit drops makes an oversized
    // write return an error instead. Limit and signal both apply to the whole process, so keep the
    // object's life short.
    FullDisk() : onOverrun_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit is lowered. The hard limit stays as it was, because an ordinary
        // process could not raise it again afterwards.
        const rlimit tight{1024, before_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &tight);
    }

    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, onOverrun_);
    }

private:
    void (*onOverrun_)(int);
    rlimit before_{};
};

class Colouring : public testing::Test {
protected:
    /// Opens a page and lets its palette roll to the top.
    void open(const std::string& scene, int number) {
        player.open(scene, {number});
        // Moves the pointer away from the palette, which does not roll while the pointer rests on
        // it.
        player.slide({});
        // The flag turns true when the roll is over, whatever its name suggests. A failed ASSERT
        // here leaves just this helper, and the test itself goes on.
        ASSERT_TRUE(player.waitUntil([] { return DataManager::instance->isFirstTimeScroll; }, 3));
    }

    /// Presses a button that reloads the scene, going through the ad break if there is one.
    void reloadBy(std::string_view button) {
        // The reference turns false once the old page is destroyed, which is how the wait below
        // knows that the reload has happened and that page() will find the new one.
        const Ref<ColouringPage> before = page();
        player.tap(button);
        if (DataManager::instance->isAppreciationPopOpen) player.tap("Continue");
        ASSERT_TRUE(player.waitUntil([&] { return !before; }, 5));
        player.wait(0.2f);
    }

    // Writes the page number straight into DataManager and lets Reset load it. This skips the page
    // buttons, so numbers that they would not reach can be tried too.
    void reloadOn(int DataManager::*storedPage, int number) {
        (*DataManager::instance).*storedPage = number;
        reloadBy("Reset");
    }

    // Looks the page up on each call; a reference kept from before a reload would point to a
    // destroyed page.
    ColouringPage& page() { return player.waitFor<ColouringPage>(); }
    std::uint32_t seenAt(Vec2 world) { return colourAt(*player.look(), world); }
    List<Ref<Line>> strokes() { return page().strokes->getAll<Line>(); }
    static Vec2 placeOf(std::string_view name) { return scenes::all().find(name)->position(); }

    test::Player player;
};

TEST_F(Colouring, AHeldPointerFillsWhatItPassesAndTheEraserFillsWhite) {
    open("ColoringPage", 0);
    player.tap("Pencil 4");
    player.drag(kSky, kWindow);
    // A spot the pointer did not touch. It is blue because the whole area of sky is filled at
    // once.
    EXPECT_EQ(seenAt({-4.5f, 3}), kBlue);
    EXPECT_EQ(seenAt(kWindow), kBlue);
    EXPECT_EQ(seenAt(kWagon), kPaper);

    player.tap("Eraser");
    player.tap(kSky);
    EXPECT_EQ(seenAt(kSky), kPaper);
    player.tap("Pencil 2");
    player.tap(kWindow);
    // The tap has let go of the button, so this moves a pointer that holds nothing and must not
    // fill the wagon.
    player.slide(kWagon);
    EXPECT_EQ(seenAt(kWindow), kYellow);
    EXPECT_EQ(seenAt(kWagon), kPaper);
    EXPECT_TRUE(page().pencilBtns[2]->find("ImageBorder")->isActive());
    EXPECT_FALSE(page().pencilBtns[4]->find("ImageBorder")->isActive());
}

TEST_F(Colouring, EveryFillPageCanBeColouredWholeWithNoFringe) {
    open("ColoringPage", 0);
    for (int number = 0; number < catalogue::kColouringPages.count; ++number) {
        SCOPED_TRACE(number);
        ASSERT_EQ(player.waitFor<paintBucketTest>().sprtBorder.shortName(), std::to_string(number));
        const auto parts = player.allLive<PolygonCollider>();
        EXPECT_GE(parts.count(), 8);
        // One tap in red on each part. Any paper still showing afterwards is a part without a
        // collider or a fringe between a fill and its outline.
        for (const drive::Target& target : drive::targets()) {
            if (target.kind == drive::Target::Kind::Collider) player.tap(camera::toWorld(target.at));
        }

        // Neither the red nor the ink has much green. What does is bare paper, which only the glint in an eye may be.
        const desktop::Surface screen = player.look();
        // Drawn in a little on every side, to keep the samples off the edge of the paper.
        const Rect inside = kDrawingBox.grown(-0.06f);
        int bare = 0;
        for (float y = inside.min.y; y < inside.max.y; y += 0.01f) {
            for (float x = inside.min.x; x < inside.max.x; x += 0.01f) {
                const bool underButterfly = x < -4.6f && y > 3;
                // Tests the green byte: red has 0x4d and ink 0x2a, both under 0x60, while paper
                // has 0xff.
                bare += !underButterfly && (colourAt(*screen, {x, y}) >> 8 & 0xff) > 0x60;
            }
        }
        // Samples are 0.01 apart both ways, so 350 of them come to 0.035 square units.
        EXPECT_LT(bare, 350);
        // The last page has no next one to turn to, so the loop stops without a reload.
        if (number + 1 < catalogue::kColouringPages.count) reloadBy("BtnNext");
    }
}

TEST_F(Colouring, StrokesLieUnderTheOutlineInTheChosenWidthAndAreRubbedOut) {
    open("ColoringFreeHand", 7);
    // The robot's page has a floor line at this height, and nothing else nearby.
    constexpr Vec2 kFloor{2.2f, -1.4f}, kAbove{2.2f, -0.8f}, kBeside{2.4f, -0.8f};
    player.drag({2.2f, -0.4f}, {2.2f, -2});
    EXPECT_EQ(seenAt(kAbove), kRed);
    // At 0.2 to the side the paper is bare, so the first width reaches less far than that. The
    // same spot turns blue below, once the brush is wider.
    EXPECT_EQ(seenAt(kBeside), kPaper);
    EXPECT_EQ(seenAt(kFloor), kInk);

    EXPECT_FALSE(player.canTap("Slider"));
    player.tap("Brush size");
    player.drag(placeOf("Slider"), placeOf("Slider") + Vec2{3, 0});
    player.tap("Brush size");
    EXPECT_FALSE(player.canTap("Slider"));
    player.tap("Pencil 4");
    player.tap(kAbove);
    EXPECT_EQ(seenAt(kBeside), kBlue);
    // This is 0.25 beside the red stroke and far from the blue dot. It stays bare because a
    // finished stroke keeps the width it was drawn with.
    EXPECT_EQ(seenAt({2.45f, -1.8f}), kPaper);

    player.tap("Eraser");
    player.drag({2.2f, -0.4f}, {2.2f, -2});
    EXPECT_EQ(seenAt(kAbove), kPaper);
    EXPECT_EQ(seenAt(kFloor), kInk);
    // The red stroke, the blue dot and the eraser's own: rubbing out adds a stroke on top and
    // removes none.
    EXPECT_EQ(strokes().count(), 3);
}

TEST_F(Colouring, StrokesKeepToThePaperAndIgnorePressesOnButtons) {
    open("ColoringFreeHand", 7);
    constexpr Vec2 kDesk{0, 3.7f};
    const std::uint32_t wood = seenAt(kDesk);
    player.drag(kDesk, {0, 3});
    EXPECT_EQ(seenAt(kDesk), wood);
    const std::vector<Vec2>& points = strokes()[0]->points;
    ASSERT_GT(points.size(), 2);
    // The drag began above the paper, yet the stroke's points have to be inside it by the third.
    EXPECT_LE(points[2].y, kDrawingBox.max.y);

    player.drag({-3, 0}, placeOf("Save"));
    const std::vector<Vec2> drawn = strokes()[1]->points;
    // This press starts on a button and then crosses the paper. It must neither begin a stroke nor
    // lengthen the last one.
    player.drag(placeOf("Save"), {2, 2});
    EXPECT_EQ(strokes().count(), 2);
    EXPECT_EQ(strokes()[1]->points, drawn);
}

TEST_F(Colouring, AReloadKeepsOnlyTheColour) {
    open("ColoringFreeHand", 7);
    player.tap("Pencil 2");
    page().SetBrushWidth(0.5f);
    player.tap({2.2f, -0.8f});
    player.tap("Eraser");
    reloadBy("Reset");
    EXPECT_TRUE(strokes().empty());
    // No pencil is marked after the reload, although the next tap still paints in yellow. Eraser
    // and brush width are both forgotten.
    EXPECT_FALSE(page().pencilBtns[2]->find("ImageBorder")->isActive());

    player.tap({2.2f, -0.8f});
    EXPECT_EQ(seenAt({2.2f, -0.8f}), kYellow);
    EXPECT_EQ(seenAt({2.35f, -0.8f}), kPaper);
}

TEST_F(Colouring, NoButtonButResetAndThePageTurnsClearsThePainting) {
    for (const char* scene : {"ColoringPage", "ColoringFreeHand"}) {
        SCOPED_TRACE(scene);
        open(scene, 3);
        player.tap("Pencil 4");
        // Sky on both pages.
        constexpr Vec2 kFrom{-2.5f, 2.3f}, kTo{-1.5f, 2.7f}, kBetween = (kFrom + kTo) / 2;
        player.drag(kFrom, kTo);
        // The middle of the drag, at (-2, 2.5), suits both books: it is inside the filled area on
        // one and on the stroke itself on the other.
        ASSERT_EQ(seenAt(kBetween), kBlue);

        // The places are gathered before the first tap, since the taps may change which targets
        // are there.
        std::vector<Vec2> buttons;
        for (const drive::Target& target : drive::targets()) {
            const std::string& name = target.object->name;
            const bool clears = name == "Reset" || name == "BtnNext" || name == "BtnPrev" || name == "Back";
            if (target.kind == drive::Target::Kind::Ui && !clears) buttons.push_back(camera::toWorld(target.at));
        }
        const Ref<ColouringPage> before = page();
        for (const Vec2 button : buttons) player.tap(button);
        player.wait(0.5f);
        // The page is still the same object, so none of the buttons caused a reload.
        EXPECT_TRUE(before);
        EXPECT_EQ(seenAt(kBetween), kBlue);
    }
}

TEST_F(Colouring, TheButtonsAndTheStepsAgreeOnTheFirstAndLastPages) {
    // Each row names a scene, the DataManager field that holds its page number, and its last page,
    // counted from 0.
    const std::tuple<std::string, int DataManager::*, int> books[]{
        {"ColoringPage", &DataManager::whichPage, 19}, {"ColoringFreeHand", &DataManager::whichColorFreeHand, 28}};
    for (const auto& [scene, storedPage, last] : books) {
        SCOPED_TRACE(scene);
        open(scene, last - 1);
        const int& number = (*DataManager::instance).*storedPage;
        reloadBy("BtnNext");
        EXPECT_FALSE(player.canTap("BtnNext"));
        // Calls the step directly, past the missing button, to show that the step itself stops at
        // the last page.
        page().showNext();
        EXPECT_EQ(number, last);

        reloadOn(storedPage, 1);
        reloadBy("BtnPrev");
        EXPECT_FALSE(player.canTap("BtnPrev"));
        page().showPrev();
        EXPECT_EQ(number, 0);
    }
}

TEST_F(Colouring, ADueAdBreakHoldsThePageTurnUntilContinue) {
    open("ColoringFreeHand", 3);
    ASSERT_TRUE(player.waitUntil([] { return GoogleAds::instance->isInterstitialAdReady(); }, 60));
    player.tap("BtnNext");
    player.wait(2);
    // Lands on the paper behind the ad break and must leave no stroke there.
    player.tap({-4.5f, 0});
    EXPECT_TRUE(strokes().empty());
    EXPECT_EQ(player.waitFor<paintFreeHand>().Stroke->sprite.shortName(), "3");
    player.tap("Continue");
    player.wait(1);
    EXPECT_EQ(player.waitFor<paintFreeHand>().Stroke->sprite.shortName(), "4");
}

TEST_F(Colouring, APageNumberOutOfRangeWarnsAndShowsTheFirstPage) {
    open("ColoringPage", 5);
    // The last fill page is 19, so this is the first number past the end.
    reloadOn(&DataManager::whichPage, 20);
    EXPECT_TRUE(player.logged("whichPage is out of bounds"));
    EXPECT_EQ(player.waitFor<paintBucketTest>().sprtBorder.shortName(), "0");

    open("ColoringFreeHand", 5);
    reloadOn(&DataManager::whichColorFreeHand, -1);
    EXPECT_TRUE(player.logged("whichColorFreeHand is out of bounds for colorImagesStroke."));
    EXPECT_EQ(player.waitFor<paintFreeHand>().Stroke->sprite.shortName(), "0");
}

TEST_F(Colouring, ThePaletteRollsOnceAndOnlyThenScrolls) {
    // Opens the scene without the fixture's helper, which would wait until the palette has rolled.
    player.open("ColoringPage");
    const Vec2 palette = placeOf("Palette");
    player.slide(palette, 0);
    const float start = page().m_ScrollRect->position();
    EXPECT_LT(start, 0.2f);
    player.drag(palette, palette - Vec2{0, 2});
    EXPECT_EQ(page().m_ScrollRect->position(), start);

    player.slide({}, 0);
    player.wait(2);
    EXPECT_TRUE(player.canTap("Pencil 0"));
    reloadBy("Reset");
    // The palette is already at the top so soon after the reload: the roll is not repeated.
    EXPECT_TRUE(player.canTap("Pencil 0"));
    for (int swipe = 0; swipe < 3; ++swipe) player.drag(palette - Vec2{0, 2}, palette + Vec2{0, 2});
    // The swipes passed over pencils, but a drag must not choose one.
    EXPECT_EQ(page().colorCount, 0);
    player.tap("Pencil 20");
    EXPECT_EQ(page().colorCount, 20);
}

TEST_F(Colouring, TheSavedPictureHasTheColoursButNoButtonsOrAd) {
    open("ColoringPage", 0);
    player.tap(kCab);
    player.tap("Save");
    player.wait(0.1f);
    player.tap("Pencil 4");
    player.tap(kSky);
    player.tap("Save");
    player.wait(0.1f);

    const desktop::Surface saved = desktop::decodeImage(test::readFile(player.dataDir() / "SomeLevel.png"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(colourAt(*saved, kCab), kRed);
    EXPECT_EQ(colourAt(*saved, kSky), kBlue);
    // Without an ad on the screen, its absence from the picture would prove nothing.
    ASSERT_FALSE(drive::shownAds().empty());
    // Fits the wood by its strong red and middling blue. White fails on blue (0xff), kRed on blue
    // (0x5e) and kBlue on red (0x3a).
    const auto isWood = [](std::uint32_t rgb) {
        return rgb >> 16 > 0xe8 && (rgb & 0xff) > 0x70 && (rgb & 0xff) < 0xb0;
    };
    for (const Vec2 place : {placeOf("Back"), placeOf("Save"), placeOf("BtnNext"), placeOf("Pencil 4") + Vec2{0.5f, 0},
                             Vec2{6.6f, -3.7f}}) {
        // The same place must be wood in the picture and something else on the screen. colourAt
        // uses the camera for both, so the picture has to be the size of the screen.
        EXPECT_TRUE(isWood(colourAt(*saved, place))) << place.x << ", " << place.y;
        EXPECT_FALSE(isWood(seenAt(place))) << place.x << ", " << place.y;
    }
}

TEST_F(Colouring, AFailedSaveIsLoggedKeepsTheEarlierPictureAndBringsTheButtonsBack) {
    open("ColoringPage", 0);
    const Vec2 button = placeOf("Save");
    const std::uint32_t face = seenAt(button);
    const std::filesystem::path file = player.dataDir() / "SomeLevel.png";
    player.tap("Save");
    player.wait(0.3f);
    const std::string earlier = test::readFile(file);
    ASSERT_TRUE(desktop::decodeImage(earlier));

    // Changes the painting, so that a second picture written by mistake would differ from the
    // first.
    player.tap(kSky);
    player.takeEvents();
    {
        const FullDisk full;
        player.tap("Save");
        player.wait(0.3f);
    }
    EXPECT_TRUE(player.logged("Cannot save " + file.string()));
    // Compared inside EXPECT_TRUE, so a failure does not print two whole image files.
    EXPECT_TRUE(test::readFile(file) == earlier);
    EXPECT_EQ(seenAt(button), face);
}

}  // namespace
}  // namespace chimewood
