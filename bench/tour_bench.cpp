// Tours every screen in a real window, with the app's own wiring and renderer under a clock that it steps itself.

#include <fstream>
#include <numeric>

#include "core/core.h"
#include "drive/tour.h"
#include "frames.h"
#include "support/player.h"
#include "support/real_app.h"

namespace chimewood::bench {
namespace {

constexpr int kFramesPerStop = 300;

/// The highest of a figure over the tour, and where it was met.
struct Worst {
    void note(double candidate, const std::string& place) {
        if (candidate > value) *this = {candidate, place};
    }

    double value = 0;
    std::string where;
};

double peakMebibytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (word == "VmHWM:" && status >> word) return std::stod(word) / 1024;
    }
    return 0;
}

void measureTour(test::Player& player, bool listEach) {
    Worst logic;
    Worst whole;
    Worst slowestDrive;
    for (const drive::Stop& stop : drive::tour()) {
        player.open(stop.scene, stop.arguments);
        // The scene's first frames decode its pictures, which the scene change accounts for.
        for (int i = 0; i < 120; ++i) showFrame(player);

        std::vector<double> logics;
        std::vector<double> wholes;
        for (int i = 0; i < kFramesPerStop; ++i) {
            const FrameTime time = showFrame(player);
            logics.push_back(time.logic);
            wholes.push_back(time.whole);
        }
        logic.note(std::reduce(logics.begin(), logics.end()) / kFramesPerStop, stop.name());
        whole.note(percentile(wholes, 99), stop.name());

        const Stopwatch watch;
        player.wait(10);
        slowestDrive.note(watch.milliseconds(), stop.name());
        player.takeEvents();
        if (listEach) {
            fmt::print("  {:<28} median {:.1f} ms, 99th {:.1f} ms, peak so far {:.0f} MiB\n", stop.name(),
                       percentile(wholes, 50), percentile(wholes, 99), peakMebibytes());
        }
    }
    report("logic per frame, busiest scene", logic.value, "ms", "0.3", logic.where);
    report("whole frame, busiest scene, 99th percentile", whole.value, "ms", "8", whole.where);
    report("peak memory over a tour of every scene", peakMebibytes(), "MiB", "190");
    report("chimewood-drive without drawing", 10'000 / slowestDrive.value, "x", "200", slowestDrive.where);
}

/// From the request to the new scene's first picture, with none of its content left in memory.
void measureSceneChanges(test::Player& player) {
    Worst slowest;
    for (const drive::Stop& stop : drive::tour()) {
        const bool comesThroughOverlay =
            !stop.scene.starts_with("Sub") && levelNamed(stop.scene) && stop.scene != "MusicalInstrument";
        if (comesThroughOverlay) continue;
        player.open(stop.scene, stop.arguments);
        scenes::load(stop.scene == "SplashScreen" ? "MainScreen" : "SplashScreen");
        for (int i = 0; i < 150; ++i) showFrame(player);
        scenes::load(stop.scene);
        slowest.note(showFrame(player).whole, stop.name());
    }
    report("direct scene change, slowest", slowest.value, "ms", "100", slowest.where);
}

void measureStrokes(test::Player& player) {
    player.open("ColoringFreeHand");
    player.wait(3);
    Random random(1);
    std::vector<double> lastStroke;
    for (int stroke = 0; stroke < 500; ++stroke) {
        const Vec2 centre{random.real(-2.5f, 2.5f), random.real(-0.6f, 1.4f)};
        const auto point = [&](int i) {
            return centre + direction(static_cast<float>(i * 7)) * (0.015f * static_cast<float>(i));
        };
        player.press(point(0));
        for (int i = 1; i < 100; ++i) {
            player.app().runtime().push({PointerEvent::Kind::Move, camera::toScreen(point(i))});
            stroke < 499 ? player.step() : lastStroke.push_back(showFrame(player).whole);
        }
        player.up();
        showFrame(player);
    }
    report("drawing the 500th stroke, 99th percentile", percentile(lastStroke, 99), "ms", "16",
           fmt::format("{} lines on the page", player.allLive<Line>().count()));
}

}  // namespace
}  // namespace chimewood::bench

int main(int argc, char** argv) try {
    using namespace chimewood;
    const test::VirtualDisplay display;
    setenv("DISPLAY", display.name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    test::Player player({.app = {.host = {.decodeAhead = true}}, .windowed = true});
    bench::measureTour(player, argc > 1 && std::string_view(argv[1]) == "--each");
    bench::measureSceneChanges(player);
    bench::measureStrokes(player);
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
