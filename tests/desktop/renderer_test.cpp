/*
 * Draws small scenes and reads single pixels back. The fixture starts a player on a blue backdrop
 * and puts an empty group in front of it, so blue at a point means that nothing of the group is
 * seen there. Tests fill the group, change its public fields and look again, and the new picture
 * must follow without any further call. The decoder test needs no player and works on a PNG made
 * on the spot.
 */
#include "desktop/images.h"
#include "desktop/render/picture_decoder.h"
#include "kit/kit.h"
#include "support/player.h"

namespace chimewood {
namespace {

constexpr Uint32 kRed = 0xff0000;
constexpr Uint32 kGreen = 0x00ff00;
constexpr Uint32 kBlue = 0x0000ff;

// The pitch counts bytes, so a quarter of it is the row length in 32-bit pixels. The mask drops
// the alpha, which lets results compare with plain RGB colors.
Uint32 pixelAt(const SDL_Surface& picture, Vec2 world) {
    const Vec2 at = camera::toScreen(world);
    return static_cast<const Uint32*>(
               picture.pixels)[static_cast<int>(at.y) * picture.pitch / 4 + static_cast<int>(at.x)] &
           0xffffff;
}

class RendererTest : public testing::Test {
protected:
    static Fill& fill(Object& parent, Uint32 color, Vec2 size) {
        auto& box = parent.addChild("Fill").add<Fill>(size);
        box.color = Color::hex(color);
        return box;
    }
    static Line& line(Object& parent, Uint32 color, std::vector<Vec2> points) {
        auto& stroke = parent.addChild("Line").add<Line>();
        stroke.points = std::move(points);
        stroke.width = 0.4f;
        stroke.color = Color::hex(color);
        return stroke;
    }
    Uint32 seenAt(Vec2 world) { return pixelAt(*player.look(), world); }

    test::Player player{
        {.app = {.scenes = {{"Blue", [](Object& root) { fill(root, kBlue, uniform(20)); }}}, .firstScene = "Blue"}}};
    // Has to stay below the player: members are initialized in the order of their declaration, and
    // the group is made in the engine that the player runs.
    Object& group = instantiate([](Object& /*root*/) {});
};

TEST_F(RendererTest, OrderCropAndTurnDecideWhatIsSeen) {
    fill(group, kRed, {2, 2}).object().order = 1;
    fill(group, kGreen, {8, 8});
    // The crop reaches 3 units from the center while the green box reaches 4, so green ends
    // between 2.9 and 3.1.
    group.crop = Rect::around({}, {6, 6});
    EXPECT_EQ(seenAt({0.9f, 0}), kRed);
    EXPECT_EQ(seenAt({2.9f, 0}), kGreen);
    EXPECT_EQ(seenAt({3.1f, 0}), kBlue);
    // A rotation within the plane would leave the point inside the red box, at 0.45 and 0.78 on
    // its axes. The turn narrows the group instead: half a width of 1 times cos 60 is 0.5, which
    // falls short of 0.9.
    group.turn = 60;
    EXPECT_EQ(seenAt({0.9f, 0}), kGreen);
}

TEST_F(RendererTest, MasksWorkWithinTheirSheetAlone) {
    group.sheet = Sheet::Fresh;
    kit::picture(group, "ui/disc", {}, {4, 4});
    fill(group, kRed, {8, 8}).blend = Blend::Inside;
    // The stroke covers y from 0.8 to 1.2 and takes away what the sheet holds there. Its green is
    // never seen, and the blue behind shows that the scene below the sheet is not erased with it.
    line(group, kGreen, {{-1, 1}, {1, 1}}).blend = Blend::Erase;
    EXPECT_EQ(seenAt({}), kRed);
    EXPECT_EQ(seenAt({1.8f, 1.8f}), kBlue);
    EXPECT_EQ(seenAt({0, 1}), kBlue);
    EXPECT_EQ(seenAt({0, -1}), kRed);
}

TEST_F(RendererTest, LinesHaveRoundEndsAndAKeptSheetFollowsEveryChange) {
    group.sheet = Sheet::Kept;
    // The stroke reaches 0.2 to either side. A point 0.17 past an end is covered, while (-2.18,
    // 0.18) lies 0.25 from that end: a square end would cover it, a round one does not. The same
    // holds at the bend.
    Line& first = line(group, kRed, {{-2, 0}, {0, 0}, {0, 2}});
    for (const Vec2 inside : {Vec2{-2.17f, 0}, Vec2{0.12f, -0.12f}, Vec2{0, 2.17f}}) EXPECT_EQ(seenAt(inside), kRed);
    for (const Vec2 corner : {Vec2{-2.18f, 0.18f}, Vec2{0.18f, -0.18f}}) EXPECT_EQ(seenAt(corner), kBlue);

    line(group, kGreen, {{3, 0}});
    EXPECT_EQ(seenAt({3, 0}), kGreen);
    EXPECT_EQ(seenAt({0, 2}), kRed);
    // The points are changed in place with no call to tell the renderer, so a kept sheet has to
    // notice the difference by itself.
    first.points.pop_back();
    EXPECT_EQ(seenAt({0, 2}), kBlue);
}

TEST_F(RendererTest, AShrunkenPictureHasNoDarkFringe) {
    fill(group, 0xffffff, {4, 4});
    kit::picture(group, "ui/disc", {}, {0.37f, 0.37f}).object().rotation = 20;
    const desktop::Surface picture = player.look();
    // At this height the disc is about 0.31 wide, so the samples from -0.25 to 0.25 cross both of
    // its edges. White on white must stay white, give or take two steps of rounding.
    for (int x = -25; x <= 25; ++x) ASSERT_GE(pixelAt(*picture, {static_cast<float>(x) / 100, 0.1f}) >> 16, 0xfd);
}

TEST_F(RendererTest, ACaptureLeavesOutTheOverlay) {
    fill(scenes::overlay(), kRed, {2, 2});
    EXPECT_EQ(seenAt({}), kRed);
    EXPECT_EQ(pixelAt(*desktop::decodeImage(screen::capture()), {}), kBlue);
}

TEST(PictureDecoder, ShrinksByAveragingAndRefusesADamagedFile) {
    // The larger is read and shrunk on two threads at once.
    for (const auto& [width, height] : {std::pair(70, 45), std::pair(1400, 900)}) {
        SCOPED_TRACE(width);
        const desktop::Surface halves = desktop::blankSurface(width, height);
        const SDL_Rect left{0, 0, width / 2, height};
        SDL_FillRect(halves.get(), nullptr, 0xff0000ff);
        SDL_FillRect(halves.get(), &left, 0xffff0000);
        const std::string png = desktop::encodePng(*halves);

        // Width and height shrink independently. The border between the halves falls in the middle
        // of the second column, which averages red and blue to 0x80 each.
        const desktop::Surface shrunk = desktop::decodePicture(png, {3, 32});
        ASSERT_EQ(shrunk->h, 32);
        for (int y = 0; y < shrunk->h; ++y) {
            const auto row = desktop::rowOf(*shrunk, y);
            EXPECT_THAT(std::vector(row.begin(), row.end()), testing::ElementsAre(0xffff0000, 0xff800080, 0xff0000ff));
        }
        // A larger wish does not enlarge the picture. The cut file is then tried at full size and
        // shrunk, as both ways must notice the missing half.
        EXPECT_EQ(desktop::decodePicture(png, {5000, 5000})->w, width);
        EXPECT_FALSE(desktop::decodePicture(png.substr(0, png.size() / 2), {5000, 5000}));
        EXPECT_FALSE(desktop::decodePicture(png.substr(0, png.size() / 2), {3, 32}));
    }
}

}  // namespace
}  // namespace chimewood
