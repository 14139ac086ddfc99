/*
 * Checks baked pictures by decoding them and comparing single pixels, sizes and the facts stored
 * beside them. The recipes are kept so small that the expected values can be worked out by hand,
 * and a test bakes before it asks for an image or its facts.
 */
#include "bake/bakery.h"
#include "bake/image.h"
#include "bake/sheet.h"

namespace chimewood::bake {
namespace {

class Pictures : public Bakery {
protected:
    Image image(std::string_view name) const { return decodeImage(asset("pictures", name).bytes); }
};

TEST_F(Pictures, TemplatesTakeParametersLoopAndInclude) {
    // Lua counts from 1, so the first cell lies at x = 10, where the view box starts. At scale 2
    // the view of 30 becomes 60 pixels and a cell 20, which puts the cells' middles at 10, 30 and
    // 50.
    write("game/row.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="10 0 30 10">
        {% for i, colour in ipairs(colours) do %}{{include("cell.svg", {x = i * 10, fill = colour})}}{% end %}</svg>)");
    write("game/cell.svg", R"(<rect x="{{x}}" width="10" height="10" fill="{{vertical(fill, fill)}}"/>)");
    bake(R"(picture { name = "row", template = "row.svg", scale = 2,
                      params = { colours = { "red", "#00f", mix("#000000", "#ffffff") } } })");

    const Image row = image("row");
    ASSERT_EQ(row.width, 60);
    // A plain "red" is looked up in the palette, so it is not the pure red of SVG.
    EXPECT_EQ(row.at(10, 10), (Pixel{0xff, 0x5d, 0x6c, 255}));
    EXPECT_EQ(row.at(30, 10), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(row.at(50, 10), (Pixel{128, 128, 128, 255}));
}

TEST_F(Pictures, ABackdropIsOpaqueAndSharpAtFullHd) {
    bake(R"(backdrop { name = "sky", svg = scenery.sky() })");
    EXPECT_EQ(
        asset("pictures", "sky").facts,
        Json::parse(R"({"file": "pictures/sky.png", "size": [1708, 1026], "pivot": [0.5, 0.5], "opaque": true})"));
    // The sharpness comes from 1080 / 768 pixels a unit: 1708 * 1.40625 = 2401.9, rounded to 2402.
    EXPECT_EQ(image("sky").width, 2402);
}

TEST_F(Pictures, AlphaIsStraight) {
    bake(R"(picture { name = "veil", size = 8, scale = 1, border = { 1, 2, 3, 4 },
                      svg = rect(0, 0, 4, 8, "#ff0000", { opacity = 0.2 }) })");
    // An opacity of 0.2 gives 0.2 * 255 = 51, while the red stays at 255; with premultiplied alpha
    // it would be 51 as well.
    EXPECT_EQ(image("veil").at(3, 4), (Pixel{255, 0, 0, 51}));
    EXPECT_EQ(image("veil").at(4, 4).a, 0);
    const Json facts = asset("pictures", "veil").facts;
    EXPECT_EQ(facts.at("border"), (Json{1, 2, 3, 4}));
    // A picture that is not opaque lacks the key altogether, rather than having it set to false.
    EXPECT_FALSE(facts.contains("opaque"));
}

TEST_F(Pictures, ATrimmedPictureLandsWhereItDid) {
    bake(R"(picture { name = "hat", view = { -100, -100, 200, 400 }, origin = { 0, 250 }, scale = 2, trim = true,
                      svg = rect(20, -60, 40, 10, "red") })");
    const Json facts = asset("pictures", "hat").facts;
    const double width = facts["size"][0];
    const double height = facts["size"][1];
    EXPECT_NEAR(width, 40, 3);
    EXPECT_NEAR(height, 10, 3);
    EXPECT_EQ(image("hat").width, width * 2);
    // From the origin to the middle of the rectangle.
    EXPECT_NEAR((0.5 - facts["pivot"][0].get<double>()) * width, 40, 0.01);
    // The rectangle's middle is at y = -55 and the origin at 250, so the distance is -55 - 250 =
    // -305. Trimming moves the pivot far outside the picture to keep it.
    EXPECT_NEAR((0.5 - facts["pivot"][1].get<double>()) * height, -305, 0.01);
}

TEST_F(Pictures, SetPicturesWithTheSameIdsKeepTheirOwnGradients) {
    // In "second" a green fish is drawn first, at x = 500 and so out of view. If the two fish
    // shared gradient ids, the visible one would take on the green and differ from "alone".
    bake(R"(
        local edit = function(body) return (body:gsub('stop%-color="#%x+"', 'stop-color="#00ff00"')) end
        local fish = icon("fish", 32, 32, 64)
        picture { name = "alone", size = 64, svg = fish }
        picture { name = "second", size = 64, svg = { icon("fish", 500, 0, 64, { edit = edit }), fish } }
        picture { name = "edited", size = 64, svg = icon("fish", 32, 32, 64, { edit = edit }) })");
    EXPECT_TRUE(image("second").pixels == image("alone").pixels);
    // Proves that the edit does change the fish, without which the comparison above would show
    // nothing.
    EXPECT_FALSE(image("edited").pixels == image("alone").pixels);
}

TEST_F(Pictures, AContactSheetShowsEveryPicture) {
    bake(R"(for i = 1, 5 do picture { name = "p" .. i, size = 20, svg = rect(0, 0, 20, 20, "#0" .. i .. "f") } end)");
    const Image sheet = decodeImage(contactSheet(readAssets(folders.output, "pictures", "base")));
    for (const std::uint8_t green : {0x11, 0x22, 0x33, 0x44, 0x55}) {
        // The short colour "#01f" expands to 0, 0x11, 255. A picture must cover more than its own
        // 20 * 20 = 400 units in pixels.
        EXPECT_GT(std::ranges::count(sheet.pixels, Pixel{0, green, 255, 255}), 400) << int{green};
    }
}

}  // namespace
}  // namespace chimewood::bake
