/*
 * Checks a whole bake, from recipes to packs: where an entry lands, how much a repeated bake does
 * again, and how a faulty entry is reported. A test writes recipes and the files they use into a
 * temporary tree, bakes it and reads the packs back. Later bakes in a test build on the cache and
 * output of the earlier ones, so their order matters.
 */
#include "bake/bakery.h"

namespace chimewood::bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Bake = Bakery;

TEST_F(Bake, PutsEachEntryInItsPackAndWritesEveryPack) {
    write("deep/er/more.recipe.lua", R"(data { name = "shared", file = "type.otf" })");
    // The length is given because the data starts with a NUL, at which a plain literal would end.
    write("deep/er/type.otf", std::string("\0\xff", 2));
    write("game/shape.lua", "return { corners = { { 1, 2.5 }, { 3, 4 } }, closed = true }");
    bake(R"(pack "MiniGame_Pack_4"  data { name = "game/shape", value = require "shape" })");

    for (const std::string_view pack : kPacks) EXPECT_TRUE(exists(packFile(folders.output, pack))) << pack;
    EXPECT_THAT(readAssets(folders.output, "data", "base"),
                ElementsAre(Field(&Asset::bytes, std::string("\0\xff", 2))));
    // The keys come out sorted, closed before corners, whatever order Lua walks the table in, so
    // equal content gives equal bytes.
    EXPECT_THAT(readAssets(folders.output, "data", "MiniGame_Pack_4"),
                ElementsAre(Field(&Asset::bytes, R"({"closed":true,"corners":[[1,2.5],[3,4]]})")));
    EXPECT_EQ(asset("data", "shared").facts["file"], "data/shared.otf");
    EXPECT_THAT(readFile(folders.output / "CREDITS.txt"), HasSubstr("Dosis"));
}

TEST_F(Bake, RedoesOnlyWhatChanged) {
    // Both pairs and math.random could differ from run to run. The second bake, which makes
    // nothing anew, shows that they repeat.
    const std::string recipe = R"(
        local dots = {}
        for name, colour in pairs(palette) do dots[#dots + 1] = circle(math.random(9), 5, 3, colour) end
        picture { name = "dots", size = 10, svg = dots }
        pack "Pack_Sounds"
        picture { name = "outer", size = 10, template = "outer.svg" })";
    write("game/outer.svg", R"({{ include "inner.svg" }})");
    write("game/inner.svg", R"(<circle r="5"/>)");
    // The numbers are the entries found, the entries made anew and the packs written.
    EXPECT_THAT(bake(recipe), FieldsAre(2, 2, kPacks.size()));
    EXPECT_THAT(bake(recipe), FieldsAre(2, 0, 0));

    write("game/inner.svg", R"(<circle r="6"/>)");
    // The changed file is reached only through the include in outer.svg, so this shows that nested
    // includes count as inputs.
    EXPECT_THAT(bake(recipe), FieldsAre(2, 1, 1));

    remove_all(folders.output);
    EXPECT_THAT(bake(recipe), FieldsAre(2, 0, kPacks.size())) << "another checkout is served by the cache";

    // With the cache cut short, an entry survives only in an intact pack. That saves outer in
    // Pack_Sounds, while dots, whose base pack is cut as well, has to be made again: hence 2, 1,
    // 1.
    for (const auto& cached : std::filesystem::directory_iterator(folders.cache)) resize_file(cached, 20);
    resize_file(packFile(folders.output, "base"), 20);
    EXPECT_THAT(bake(recipe), FieldsAre(2, 1, 1)) << "a damaged pack and cache are made good";

    bake("");
    EXPECT_TRUE(readAssets(folders.output, "pictures", "").empty());
}

TEST_F(Bake, AFaultyEntryIsNamedWithItsFileAndLeavesThePacksAlone) {
    // The entries share the name "bad", which the message must quote. Some faults lie in the
    // numbers: a circle at 50, 50 misses a picture of size 9 and leaves it blank, and the second
    // bar of the tune adds up to 3 where the bar is 4.
    const struct {
        const char* entry;
        const char* complaint;
    } faults[]{
        {R"(picture { name = "bad", size = 9, svg = { icon("gruffle", 0, 0, 9) } })", R"(unknown picture "gruffle")"},
        {R"(picture { name = "bad", template = "absent.svg" })", "missing file absent.svg"},
        {R"(picture { name = "bad", size = 9, svg = "<g><circle r='4'/>" })", "broken SVG"},
        {R"(picture { name = "bad", size = 9, svg = circle(50, 50, 4, "red") })", "blank"},
        {R"(picture { name = "bad", size = 9, template = "needy.svg" })", "needy.svg:2: {{radius}} has no value"},
        {R"(picture { name = "bad", icon = "cow", pivto = { 0, 0 } })", R"(unknown field "pivto")"},
        {R"(sound { name = "bad", recording "absent.ogg" })", "missing file absent.ogg"},
        {R"(sound { name = "bad", recording "needy.svg" })", "not a sound file"},
        {R"(sound { name = "bad", stamp "animals/mammals/giraffe" })", "giraffe.ogg is silent"},
        {R"(sound { name = "bad", together { note "C4", stamp "animals/lizards/iguana" } })", "iguana.ogg is silent"},
        {R"(sound { name = "bad", stamp "vehicles/emergency/firetruck" })", "licence"},
        {R"(sound { name = "bad", tune "C4 H4" })", R"("H4" is not a note)"},
        {R"(sound { name = "bad", tune { "C4:4 | C4:3 | C4", bar = 4 } })", "bar 2"},
        {R"(data { name = "bad", value = { 1, x = 2 } })", "not both"},
        {R"(data { name = "bad", value = 1 } pack "Pack_Sounds" data { name = "bad", value = 2 })", "already used"},
        {R"(pack "Pack_Nowhere" data { name = "bad", value = 1 })", "unknown pack"},
    };
    write("game/needy.svg", "<g>\n<circle r='{{radius}}'/></g>");
    bake(R"(data { name = "good", value = 1 })");
    const std::string before = readFile(packFile(folders.output, "base"));

    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.entry);
        // The good entry now has the value 2, so a pack written in spite of the fault would differ
        // from the one saved before.
        EXPECT_THAT([&] { bake(std::string(R"(data { name = "good", value = 2 } )") + fault.entry); },
                    ThrowsMessage<Error>(
                        AllOf(HasSubstr("game/recipe.lua"), HasSubstr(R"("bad")"), HasSubstr(fault.complaint))));
        EXPECT_EQ(readFile(packFile(folders.output, "base")), before);
    }
}

}  // namespace
}  // namespace chimewood::bake
