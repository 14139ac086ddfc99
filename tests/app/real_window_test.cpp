/*
 * Runs the real program on a virtual display and judges it from outside: by its pixels, the raw
 * sound it writes, its page faults, its output and its exit status. Where a test needs a certain
 * screen, it learns the route first, then starts the display and the app, and follows the route.
 * The app runs in a process and at a pace of its own, so conditions that take time are polled with
 * eventually.
 */
#include <fstream>
#include <span>
#include <thread>

#include <gmock/gmock.h>

#include "engine/assets.h"
#include "support/real_app.h"

namespace chimewood::test {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// The file that SDL's disk driver writes the app's sound into.
struct Recording {
    // The file is a bare stream of interleaved stereo floats without a header, so byte offsets
    // convert straight to time.
    static constexpr std::size_t kBytesPerSecond = sizeof(float) * 2 * kSampleRate;

    /// Whole samples so far; none before the app has opened the file.
    std::size_t size() const {
        std::error_code missing;
        const std::uintmax_t bytes = std::filesystem::file_size(file, missing);
        // The app may be in the middle of a write, so 10 bytes count as 8.
        return missing ? 0 : bytes / sizeof(float) * sizeof(float);
    }

    // Reads from a byte offset to the present end of the file and returns the highest sample, or 0
    // if nothing was added. Looking at positive swings alone is enough to tell a tone from
    // silence.
    float peakSince(std::size_t offset) const {
        std::vector<float> samples((size() - offset) / sizeof(float));
        std::ifstream stream(file, std::ios::binary);
        stream.seekg(static_cast<std::streamoff>(offset));
        stream.read(reinterpret_cast<char*>(samples.data()),
                    static_cast<std::streamsize>(std::span(samples).size_bytes()));
        return samples.empty() ? 0 : std::ranges::max(samples);
    }

    std::filesystem::path file;
};

/// The pixels of a square around a point.
std::string patch(const std::string& screen, Vec2 centre) {
    std::string pixels;
    for (int row = -20; row < 20; ++row) {
        // Pixels take four bytes in rows of 1366, so 160 bytes are 40 pixels and the patch is 40
        // by 40. The centre has to lie at least 20 pixels inside the screen: above that the index
        // turns negative and substr throws, and at the sides the patch would wrap into a
        // neighbouring row.
        pixels += screen.substr(((std::lround(centre.y) + row) * 1366 + std::lround(centre.x) - 20) * 4, 160);
    }
    return pixels;
}

TEST(RealWindow, AClickOnAPianoKeyIsSeenAndHeard) {
    const std::vector<Landmark> route = learnRouteToPiano();
    const TempDir dir;
    const Recording recording{dir / "sound.raw"};
    const VirtualDisplay display;
    RealApp app(display, {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + recording.file.string()});
    app.follow(route);

    ASSERT_TRUE(eventually([&] { return recording.peakSince(recording.size() - Recording::kBytesPerSecond) == 0; }));
    // Marks where the recording stood before the click, so that the peak taken later covers only
    // what followed it.
    const std::size_t silentUntil = recording.size();
    const Vec2 key = route.back().at;
    const std::string atRest = patch(display.pixels(), key);

    display.click(key);
    EXPECT_TRUE(eventually([&] { return patch(display.pixels(), key) != atRest; }));
    EXPECT_TRUE(eventually([&] { return recording.peakSince(silentUntil) > 0.05f; }));
    // The app is stopped before its output is searched, so that the lines of its shutdown are
    // included.
    EXPECT_EQ(app.process().stop(), 0) << app.output();
    EXPECT_THAT(app.output(), testing::Not(HasSubstr("Fault")));
    EXPECT_TRUE(std::filesystem::exists(app.dataHome() / "chimewood/preferences.json")) << "the progress is kept";
}

TEST(RealWindow, ALivelyScreenReusesTheMemoryOfTheFrameBefore) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "Under the sanitizers the app keeps its memory in an allocator of theirs.";
#endif
    const std::vector<Landmark> route = learnRoutes({throughTheMenu({})}).front();
    const VirtualDisplay display;
    RealApp app(display, {"SDL_AUDIODRIVER=dummy"});
    app.follow(route);
    std::this_thread::sleep_for(2s);
    // The figure is a running total, hence the difference over two seconds. The pause before it
    // keeps the pages faulted in on arrival out of the count.
    const long before = app.process().use().pagesFaultedIn;
    std::this_thread::sleep_for(2s);
    // On the main screen nearly everything moves, so that each frame is drawn almost whole. A frame that takes back
    // from the system the memory that the one before gave up faults in hundreds of pages.
    EXPECT_LT(app.process().use().pagesFaultedIn - before, 1000);
}

TEST(RealWindow, MinimisedItLetsGoOfTheSoundDeviceAndTakesItAgainOnReturn) {
    const TempDir dir;
    const Recording recording{dir / "sound.raw"};
    const VirtualDisplay display;
    RealApp app(display, {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + recording.file.string()});
    ASSERT_TRUE(eventually([&] { return recording.size() > Recording::kBytesPerSecond; }));

    display.xdotool({"search", "--name", "^Chimewood$", "windowunmap"});
    // The disk driver writes for as long as the device is open, silence included, so a file that
    // no longer grows means that the device was let go.
    const auto stillFor = [&](std::chrono::milliseconds pause) {
        const std::size_t before = recording.size();
        std::this_thread::sleep_for(pause);
        return recording.size() == before;
    };
    EXPECT_TRUE(eventually([&] { return stillFor(std::chrono::milliseconds(500)); })) << "the device is still fed";

    display.xdotool({"search", "--name", "^Chimewood$", "windowmap"});
    EXPECT_TRUE(eventually([&] { return !stillFor(std::chrono::milliseconds(200)); })) << "no sound on return";
    EXPECT_EQ(app.process().stop(), 0) << app.output();
    EXPECT_THAT(app.output(), testing::Not(HasSubstr("No audio device")));
}

TEST(RealWindow, WithoutAnAudioDeviceItPlaysOnInSilence) {
    const VirtualDisplay display;
    RealApp app(display, {"SDL_AUDIODRIVER=missing"});
    // The screen has 1366 * 768 * 4 bytes, so it counts as drawn once fewer than half of them are
    // zero.
    EXPECT_TRUE(eventually([&] { return std::ranges::count(display.pixels(), 0) < 1366 * 768 * 2; }))
        << "nothing is drawn";
    EXPECT_EQ(app.process().stop(), 0) << app.output();
    EXPECT_THAT(app.output(), HasSubstr("No audio device"));
}

TEST(RealWindow, WhatStopsItFromStartingIsSaidInOneLine) {
    const TempDir dir;
    std::filesystem::create_directory(dir / "bin");
    std::filesystem::copy(appProgram(), dir / "bin/chimewood");
    // Pairs a command with words that its complaint must contain. The data directory lies beneath
    // a regular file and so cannot be created. The last command, a lone copy of the program, has
    // no display either, yet must complain of the content first.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{appProgram(), "--sparkly"}, "--sparkly"},
        {{appProgram(), "--size", "big"}, "--size"},
        {{appProgram(), "--data-dir", dir / "bin/chimewood/data"}, "--data-dir"},
        {{appProgram()}, "no display"},
        {{dir / "bin/chimewood"}, "content pack"},
    };
    for (auto [command, complaint] : cases) {
        command.insert(command.begin(), {"env", "-uDISPLAY", "-uSDL_VIDEODRIVER", "-uWAYLAND_DISPLAY",
                                         "-uXDG_RUNTIME_DIR", "XDG_DATA_HOME=" + dir.path().string()});
        // By convention a status of 128 or more stands for death by a signal, so this range
        // accepts an orderly refusal but no crash.
        EXPECT_THAT(Process(command, dir / "output").wait(), testing::AllOf(testing::Gt(0), testing::Lt(128)));
        const std::string output = readFile(dir / "output");
        EXPECT_THAT(output, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

}  // namespace
}  // namespace chimewood::test
