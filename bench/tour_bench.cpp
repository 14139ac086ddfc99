// Tours every screen in a real window, with the app's own wiring and renderer under a clock that it steps itself.

#include <fstream>
#include <map>
#include <numeric>

#include "core/core.h"
#include "drive/tour.h"
#include "frames.h"
#include "screens.h"
#include "support/player.h"
#include "support/real_app.h"

namespace chimewood::bench {
namespace {

constexpr int kFramesBefore = 120;
constexpr int kFramesPerStop = 300;
/// The pixels shaded are counted from five seconds after the scene came in, in the last of the frames of a stop.
constexpr int kComingIn = 300;

/// The highest of a figure over the tour, and where it was met.
struct Worst {
    // Only a higher figure replaces the one held, so of two equal places the first stays. With
    // nothing above zero, the place stays empty.
    void note(double candidate, const std::string& place) {
        if (candidate > value) *this = {candidate, place};
    }

    double value = 0;
    std::string where;
};

// Reads the peak resident memory that the kernel keeps for this process. It is given in KiB, so
// 204800 becomes 200. The peak never falls, so a reading covers everything the process has done so
// far. Without the entry the answer is 0.
double peakMebibytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (word == "VmHWM:" && status >> word) return std::stod(word) / 1024;
    }
    return 0;
}

// Opens each stop, lets it settle, times its drawn frames and then runs it undrawn. Most figures
// keep just the worst stop, while the shading is kept for every stop and printed for the screens
// at rest.
void measureTour(test::Player& player, bool listEach, const std::string& way) {
    std::map<std::string, double> shaded;
    Worst logic;
    Worst whole;
    Worst slowestDrive;
    for (const drive::Stop& stop : drive::tour()) {
        player.open(stop.scene, stop.arguments);
        // The scene's first frames decode its pictures, which the scene change accounts for.
        for (int i = 0; i < kFramesBefore; ++i) showFrame(player);

        std::vector<double> logics;
        std::vector<double> wholes;
        double pixels = 0;
        for (int i = 0; i < kFramesPerStop; ++i) {
            const FrameTime time = showFrame(player);
            logics.push_back(time.logic);
            wholes.push_back(time.whole);
            // With 120 frames run before, counting starts at i = 180 and takes in the last 120 of
            // the 300.
            if (kFramesBefore + i >= kComingIn) pixels += player.app().renderer().pixelsShaded();
        }
        // The divisor is 120 + 300 - 300 = 120 frames, then the pixels of one screen: 1.00 is as
        // much shading a frame as covering the screen once.
        shaded[stop.name()] = pixels / (kFramesBefore + kFramesPerStop - kComingIn) / (1366.0 * 768);
        // The logic is judged by its mean over the stop, the whole frame by its 99th percentile,
        // so a rare slow frame weighs differently in the two.
        logic.note(std::reduce(logics.begin(), logics.end()) / kFramesPerStop, stop.name());
        whole.note(percentile(wholes, 99), stop.name());

        const Stopwatch watch;
        // Ten seconds of the game's clock, run as fast as they will go and without drawing.
        player.wait(10);
        slowestDrive.note(watch.milliseconds(), stop.name());
        player.takeEvents();
        if (listEach) {
            fmt::print(
                "  {:<28} median {:.1f} ms, 99th {:.1f} ms, {:.2f} screens shaded a frame, peak so far {:.0f} MiB\n",
                stop.name(), percentile(wholes, 50), percentile(wholes, 99), shaded[stop.name()], peakMebibytes());
        }
    }
    report("logic per frame, busiest scene", logic.value, "ms", "0.3", way + ", " + logic.where);
    report("whole frame, busiest scene, 99th percentile", whole.value, "ms", "8", way + ", " + whole.where);
    report("peak memory over a tour of every scene", peakMebibytes(), "MiB", "230", way);
    // Ten seconds of play are 10,000 ms, so a slowest stop of 40 ms gives 250 times real speed.
    report("chimewood-drive without drawing", 10'000 / slowestDrive.value, "x", "200", way + ", " + slowestDrive.where);
    fmt::print("pixels shaded a frame at rest, in screens of 1366 x 768, {}\n", way);
    // Each of these screens must also be a stop of the tour under the same name, or at() throws.
    for (const Screen& screen : screensAtRest())
        fmt::print("  {:<44}{:>9.2f}\n", screen.name, shaded.at(screen.stop.name()));
}

/// From the request to the new scene's first picture, with none of its content left in memory.
void measureSceneChanges(test::Player& player) {
    Worst slowest;
    for (const drive::Stop& stop : drive::tour()) {
        // Such scenes are skipped, because the figure is for those whose first picture comes with
        // the very next frame.
        const bool comesThroughOverlay =
            !stop.scene.starts_with("Sub") && levelNamed(stop.scene) && stop.scene != "MusicalInstrument";
        if (comesThroughOverlay) continue;
        player.open(stop.scene, stop.arguments);
        scenes::load(stop.scene == "SplashScreen" ? "MainScreen" : "SplashScreen");
        // Stays away long enough for the scene's content to be let go, so that coming back has to
        // load it anew.
        for (int i = 0; i < 150; ++i) showFrame(player);
        scenes::load(stop.scene);
        slowest.note(showFrame(player).whole, stop.name());
    }
    report("direct scene change, slowest", slowest.value, "ms", "100", slowest.where);
}

// Fills the free-hand page with 500 strokes and times only the moves of the last, when the page is
// at its fullest. The fixed seed puts the strokes in the same places on every run.
void measureStrokes(test::Player& player) {
    player.open("ColoringFreeHand");
    player.wait(3);
    Random random(1);
    std::vector<double> lastStroke;
    for (int stroke = 0; stroke < 500; ++stroke) {
        const Vec2 centre{random.real(-2.5f, 2.5f), random.real(-0.6f, 1.4f)};
        const auto point = [&](int i) {
            // A spiral: each step adds 7 to the angle and 0.015 to the radius, so the last point,
            // i = 99, is 1.485 from the centre.
            return centre + direction(static_cast<float>(i * 7)) * (0.015f * static_cast<float>(i));
        };
        player.press(point(0));
        for (int i = 1; i < 100; ++i) {
            player.app().runtime().push({PointerEvent::Kind::Move, camera::toScreen(point(i))});
            stroke < 499 ? player.step() : lastStroke.push_back(showFrame(player).whole);
        }
        player.up();
        // Draws each finished stroke once, untimed. Otherwise the first timed frame would have to
        // take in all the earlier strokes together.
        showFrame(player);
    }
    // Of the 99 sorted samples, index 98 * 99 / 100 = 97 is reported, the second slowest.
    report("drawing the 500th stroke, 99th percentile", percentile(lastStroke, 99), "ms", "16",
           fmt::format("{} lines on the page", player.allLive<Line>().count()));
}

}  // namespace
}  // namespace chimewood::bench

int main(int argc, char** argv) try {
    using namespace chimewood;
    // bench-tour [--each] [--tour-only] [WAY]: WAY names how the environment asks the renderer to draw.
    bool listEach = false;
    bool tourOnly = false;
    std::string way = "as the environment says";
    for (const std::string_view argument : std::span(argv + 1, argc - 1)) {
        if (argument == "--each") {
            listEach = true;
        } else if (argument == "--tour-only") {
            tourOnly = true;
        } else {
            way = argument;
        }
    }
    const test::VirtualDisplay display;
    // Both variables must be set before the player opens its window, since SDL reads them when its
    // video starts.
    setenv("DISPLAY", display.name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    test::Player player({.app = {.host = {.decodeAhead = true}}, .windowed = true});
    bench::measureTour(player, listEach, way);
    if (tourOnly) return 0;
    bench::measureSceneChanges(player);
    bench::measureStrokes(player);
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
