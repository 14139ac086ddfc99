// Times the busiest screens at rest and in a minute of random play each, drawn into a real window on a clock of a
// sixtieth of a second a frame. The renderer draws as the environment tells it to, which the first argument names.

#include "core/core.h"
#include "drive/monkey.h"
#include "frames.h"
#include "support/player.h"
#include "support/real_app.h"

namespace chimewood::bench {
namespace {

/// The three that a tour of every screen finds slowest to draw.
const std::vector<drive::Stop> kBusiest{
    {"MatchTheAnimal"}, {"ScratchGuess"}, {"LevelScreen", {DataManager::kMiniGames}}};
constexpr int kSettlingFrames = 120;
constexpr double kComingIn = 5;
constexpr double kPlaySeconds = 60;

/// Draws each frame that it runs, and notes how long those of one scene took once the scene had been up a while: its
/// first frames decode its pictures, which the scene change accounts for.
class DrawingPlayer : public test::Player {
public:
    DrawingPlayer() : Player({.app = {.host = {.decodeAhead = true}}, .windowed = true}) {}

    void step() override {
        // In the background the app draws nothing.
        if (!app().isForeground()) {
            framesThere = 0;
            return Player::step();
        }
        const double whole = showFrame(*this).whole;
        framesThere = scenes::activeName() == scene ? framesThere + 1 : 0;
        if (framesThere > kSettlingFrames) times.push_back(whole);
    }

    std::string scene;
    int framesThere = 0;
    std::vector<double> times;
};

void measureAtRest(DrawingPlayer& player, const std::string& way) {
    double worst = 0;
    std::string where;
    for (const drive::Stop& stop : kBusiest) {
        player.scene = stop.scene;
        player.open(stop.scene, stop.arguments);
        // A scene that came through the loading overlay is still coming in for a few seconds after it starts.
        player.wait(kComingIn);
        player.times.clear();
        player.wait(7);
        if (const double p99 = percentile(player.times, 99); p99 > worst) {
            worst = p99;
            where = stop.name();
        }
    }
    report("whole frame at rest, busiest scene, 99th", worst, "ms", "8", way + ", " + where);
}

void measurePlay(DrawingPlayer& player, const std::string& way) {
    for (const drive::Stop& stop : kBusiest) {
        player.scene = stop.scene;
        player.open(stop.scene, stop.arguments);
        player.times.clear();
        drive::Monkey(player, 1).playIn(stop, kPlaySeconds);
        report("whole frame in a minute of play, 99th", percentile(player.times, 99), "ms", "8",
               fmt::format("{}, {}, {} frames", way, stop.name(), player.times.size()));
    }
}

}  // namespace
}  // namespace chimewood::bench

int main(int argc, char** argv) try {
    using namespace chimewood;
    const std::string way = argc > 1 ? argv[1] : "as the environment says";
    const test::VirtualDisplay display;
    setenv("DISPLAY", display.name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    bench::DrawingPlayer player;
    bench::measureAtRest(player, way);
    bench::measurePlay(player, way);
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
