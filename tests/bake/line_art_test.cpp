/*
 * Checks how a line drawing is divided into regions to colour. The same shapes are drawn twice, in
 * white for the lines and filled for the colours, and the bake yields outlines in the data and a
 * mask picture for each region. The tests map page pixels into those masks to see which region
 * paints them.
 */
#include "bake/bakery.h"
#include "bake/image.h"

namespace chimewood::bake {
namespace {

class LineArt : public Bakery {
protected:
    /// Bakes `shapes`, a Lua body of `box(x, y, w, h, colour)`, on a page of 200 x 100 with a blue sky.
    void bakePage(std::string_view shapes) const {
        // Doubled braces come out of fmt::format as single ones, and the lone pair takes the
        // shapes. The sky's pen of 6, centred 3 inside the edge, reaches the border of the page.
        bake(fmt::format(R"(
            local function page(ink)
              local function box(x, y, w, h, colour, more)
                return rect(x, y, w, h, ink and "white" or colour, more or pen("#000000", 6))
              end
              return {{ box(3, 3, 194, 94, "blue"), {} }}
            end
            lineArt {{ name = "page", size = {{ 200, 100 }}, lines = page(true), colours = page(false) }})",
                         shapes));
    }

    /// The regions whose pictures cover a pixel of the page.
    std::vector<int> painters(int x, int y) const {
        std::vector<int> found;
        for (int region = 0; region < std::ssize(Json::parse(asset("data", "page").bytes)); ++region) {
            const Asset picture = asset("pictures", fmt::format("page/{}", region));
            const Image mask = decodeImage(picture.bytes);
            // The pivot marks the page's centre, (100, 50), as a fraction of the mask. With a
            // pivot of 0.5 on a mask 200 wide, x = 125 gives 125 - 100 + 100 = 125.
            const auto column = static_cast<int>(x - 100 + std::lround(double{picture.facts["pivot"][0]} * mask.width));
            const auto row = static_cast<int>(y - 50 + std::lround(double{picture.facts["pivot"][1]} * mask.height));
            const bool inside = column >= 0 && row >= 0 && column < mask.width && row < mask.height;
            if (inside && mask.at(column, row).a == 255) found.push_back(region);
        }
        return found;
    }
};

using testing::ElementsAre;

TEST_F(LineArt, RegionsMeetUnderTheLineAndAnIslandIsAHole) {
    bakePage(R"(box(20, 20, 40, 30, "red"))");

    const Json regions = Json::parse(asset("data", "page").bytes);
    ASSERT_EQ(regions.size(), 2);
    EXPECT_EQ(regions[0]["paths"].size(), 2);
    EXPECT_EQ(regions[1]["paths"].size(), 1);
    // The box's line covers 17 to 23, but the regions meet at its middle, 20, leaving neither gap
    // nor overlap beneath it.
    for (int x = 2; x < 198; ++x) EXPECT_THAT(painters(x, 35), ElementsAre(x >= 20 && x < 60 ? 1 : 0)) << x;
    // Corners are relative to the page's centre with y upwards: the box's middle (40, 35) becomes
    // (-60, 15), and its half sizes are 20 and 15.
    for (const Json& corner : regions[1]["paths"][0]) {
        EXPECT_NEAR(std::abs(double{corner[0]} + 60), 20, 4) << corner;
        EXPECT_NEAR(std::abs(double{corner[1]} - 15), 15, 4) << corner;
    }
}

TEST_F(LineArt, ASliverJoinsTheRegionOfItsColourAndAGlintStaysWhite) {
    bakePage(R"(box(20, 20, 40, 60, "red"), box(120, 20, 10, 60, "red"), box(155, 35, 20, 20, "white"))");

    // The narrow red box has only 10 - 6 = 4 units inside its line, so it counts towards the other
    // red box, region 1.
    EXPECT_EQ(Json::parse(asset("data", "page").bytes).size(), 2);
    EXPECT_THAT(painters(125, 50), ElementsAre(1));
    EXPECT_THAT(painters(165, 45), ElementsAre());
}

TEST_F(LineArt, AnOpenOutlineIsRefused) {
    // The box's perimeter is 2 * (40 + 60) = 200, so the dashes leave a single gap of 20.
    EXPECT_THAT([&] { bakePage(R"(box(20, 20, 40, 60, "red", pen("#000000", 6, { stroke_dasharray = "180 20" })))"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("an outline is open")));
}

}  // namespace
}  // namespace chimewood::bake
