/*
 * Sends text commands to the driver over a simulated player and checks the JSON answers. One test
 * goes through a session as a script would, from opening a scene to tapping a target at its
 * reported position and finding its sound; the other expects malformed commands to be answered
 * with an error.
 */
#include <nlohmann/json.hpp>

#include "drive/commands.h"
#include "support/player.h"
#include "support/temp_dir.h"

namespace chimewood {
namespace {

using Json = nlohmann::json;

class DriverTest : public testing::Test {
protected:
    Json ask(const std::string& line) { return Json::parse(drive::execute(player, line)); }

    test::Player player{{.app = {.ads = desktop::AdMode::House}}};
};

TEST_F(DriverTest, AScriptCanFindAKeyPressItAndHearIt) {
    const test::TempDir dir;
    ASSERT_EQ(ask("open MusicalInstrument 6 0")["ok"], true);
    ask("wait 1");
    // The answer is dropped: the call clears what opening the scene left, so that the later one
    // holds the tap's sound alone.
    ask("events");
    const Json state = ask("state");
    EXPECT_EQ(state["scene"], "MusicalInstrument");
    EXPECT_EQ(state["ads"], Json::parse(R"([{"format": "banner", "box": [0, 684, 1366, 84]}])"));

    const auto key =
        std::ranges::find(state["targets"], "2", [](const Json& target) { return target["name"].get<std::string>(); });
    ASSERT_NE(key, state["targets"].end());
    EXPECT_EQ((*key)["kind"], "collider");
    EXPECT_EQ((*key)["components"], Json{"Xylophone1Script"});
    ask(fmt::format("tap {} {}", (*key)["at"][0].get<int>(), (*key)["at"][1].get<int>()));
    EXPECT_EQ(ask("events")["sounds"], Json{"instruments/xylophone1/key2"});

    ask("listen 0.5 " + (dir / "a note.wav").string());
    ask("shot " + (dir / "screen.png").string());
    // A WAV header of 44 bytes, then half a second at four bytes a frame: 0.5 * 4 * kSampleRate.
    EXPECT_EQ(test::readFile(dir / "a note.wav").size(), 44 + kSampleRate * 2);
    EXPECT_THAT(test::readFile(dir / "screen.png"), testing::StartsWith("\x89PNG"));
}

TEST_F(DriverTest, ABadCommandIsAnsweredWithItsError) {
    for (const char* line :
         {"", "dance", "wait", "wait -1", "tap 1", "open Nowhere", "open SoundLevel 99", "shot /dev/null/x"}) {
        const Json answer = ask(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_TRUE(answer["error"].is_string()) << line;
    }
}

}  // namespace
}  // namespace chimewood
