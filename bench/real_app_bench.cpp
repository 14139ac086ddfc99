// Measures the real program from outside: under an X server in memory, playing into a PulseAudio null sink.

#include <csignal>
#include <future>
#include <list>
#include <thread>

#include <pulse/simple.h>
#include <unistd.h>

#include "desktop/sdl.h"
#include "engine/assets.h"
#include "figures.h"
#include "screens.h"
#include "support/real_app.h"

// Last, because its macros take common words.
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace chimewood::bench {
namespace {

using namespace std::chrono_literals;
using desktop::Owned;

// A PulseAudio of the benchmark's own, with its home, socket and log in one temporary directory.
// dir_ is declared before server_, so the directory is there when the process starts and is
// removed only after the process has been dealt with.
class SoundServer {
public:
    SoundServer()
        : server_({"env", "HOME=" + dir_.path().string(), "XDG_RUNTIME_DIR=" + dir_.path().string(), "pulseaudio", "-n",
                   "--exit-idle-time=-1", "-L", "module-null-sink sink_name=bench rate=48000", "-L",
                   "module-native-protocol-unix auth-anonymous=1 socket=" + (dir_ / "socket").string()},
                  dir_ / "output") {
        // The socket's appearing is taken as the sign that the server is up. After ten seconds
        // without it, the server's own output becomes the error text.
        if (!test::eventually([this] { return std::filesystem::exists(dir_ / "socket"); }, 10s)) {
            throw std::runtime_error("no sound server: " + test::readFile(dir_ / "output"));
        }
    }

    std::string address() const { return "unix:" + (dir_ / "socket").string(); }
    std::vector<std::string> environment() const { return {"SDL_AUDIODRIVER=pulseaudio", "PULSE_SERVER=" + address()}; }

private:
    test::TempDir dir_;
    test::Process server_;
};

/// Listens to the sink a millisecond at a time.
class Ear {
public:
    explicit Ear(const SoundServer& server) {
        const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, kSampleRate, 1};
        // Only the last field, the fragment size, is set; the others keep the server's defaults.
        // It asks for recordings in pieces of one chunk, since larger pieces would arrive late and
        // blur the moment at which a sound began.
        const pa_buffer_attr buffering{~0U, ~0U, ~0U, ~0U, sizeof chunk_};
        stream_.reset(pa_simple_new(server.address().c_str(), "bench", PA_STREAM_RECORD, "bench.monitor", "ear",
                                    &format, nullptr, &buffering, nullptr));
        if (!stream_) throw std::runtime_error("cannot listen to the sink");
    }

    // Blocks until a whole chunk has been recorded, so a loop over this is paced by the sink and
    // needs no sleep of its own.
    bool hearsSomething() {
        pa_simple_read(stream_.get(), chunk_.data(), sizeof chunk_, nullptr);
        return std::ranges::any_of(chunk_, [](float sample) { return std::abs(sample) > 0.002f; });
    }

    void awaitSilence(int milliseconds) {
        // Drops what was recorded before the call, so that old silence is not counted.
        pa_simple_flush(stream_.get(), nullptr);
        // One loud chunk sets the count back to zero, so the silence has to be unbroken: a sound
        // after 59 quiet chunks of 60 starts the wait afresh.
        for (int quiet = 0; quiet < milliseconds;) quiet = hearsSomething() ? 0 : quiet + 1;
    }

private:
    std::array<float, kSampleRate / 1000> chunk_{};
    Owned<pa_simple, pa_simple_free> stream_;
};

// Times the span from starting the process until one pixel of the display is no longer black,
// polling that pixel from a connection of its own.
void measureLaunch(const SoundServer& sound) {
    std::vector<double> times;
    for (int run = 0; run < 6; ++run) {
        // A fresh display for each run, so that nothing lit by the run before can pass for this
        // one's first frame.
        const test::VirtualDisplay display;
        const Owned<Display, XCloseDisplay> connection(XOpenDisplay(display.name().c_str()));
        const auto isLit = [&] {
            XImage* const spot =
                XGetImage(connection.get(), DefaultRootWindow(connection.get()), 600, 100, 1, 1, AllPlanes, ZPixmap);
            // The mask keeps the 24 bits of colour and leaves out any padding above them.
            const bool lit = (XGetPixel(spot, 0, 0) & 0xffffff) != 0;
            XDestroyImage(spot);
            return lit;
        };
        const Stopwatch watch;
        const test::RealApp app(display, sound.environment());
        if (!test::eventually(isLit)) throw std::runtime_error("nothing was drawn: " + app.output());
        // The first run only warms the caches.
        if (run > 0) times.push_back(watch.milliseconds() / 1000);
    }
    // Five runs are kept, so the median is at index 4 * 50 / 100 = 2, the third fastest.
    report("launch to first frame, warm", percentile(times, 50), "s", "0.2");
}

// Presses one key with a synthetic mouse and listens at the sink, so a latency covers the whole
// way from the X server through the app and the sound server. The app must already show the key at
// this position.
void measurePresses(const test::VirtualDisplay& display, const SoundServer& sound, Vec2 key) {
    const Owned<Display, XCloseDisplay> connection(XOpenDisplay(display.name().c_str()));
    const auto setButton = [&](bool down) {
        // The flush below sends the event at once. Left in Xlib's buffer, it would add its own
        // wait to the latency.
        XTestFakeButtonEvent(connection.get(), 1, down, CurrentTime);
        XFlush(connection.get());
    };
    // The pointer is put on the key once, and each press then needs only the button. This request
    // goes out with the first flush, ahead of the first press.
    XTestFakeMotionEvent(connection.get(), -1, static_cast<int>(key.x), static_cast<int>(key.y), CurrentTime);

    Ear ear(sound);
    std::vector<double> latencies;
    // Presses stop counting when the praise popup covers the keys, 45 seconds after the last ad.
    for (int press = 0; press < 15; ++press) {
        // The last note has to die away first, or its tail would be heard as the answer to the new
        // press. The wait grows by a millisecond a press, which shifts the presses against
        // anything that repeats at a fixed interval, such as frames.
        ear.awaitSilence(60 + press);
        const Stopwatch watch;
        setButton(true);
        while (!ear.hearsSomething() && watch.milliseconds() < 500) continue;
        // A press that brings no sound within half a second is left out of the median; the report
        // says how many counted.
        if (watch.milliseconds() < 500) latencies.push_back(watch.milliseconds());
        setButton(false);
    }
    report("press to sound, median", percentile(latencies, 50), "ms", "18",
           fmt::format("{} presses", latencies.size()));
}

/// A screen to rest on, and how to get there from launch.
struct Place {
    Screen screen;
    std::vector<test::Landmark> route;
};

/// The ways of drawing that are set side by side, and what asks the app for each.
struct Way {
    std::string name;
    std::vector<std::string> environment;
};

/// "smoothed" also samples every picture smoothly, as the renderer did before it kept layers.
const std::vector<Way> kWays{{"layers", {}},
                             {"no layers", {"CHIMEWOOD_NO_LAYERS=1"}},
                             {"smoothed", {"CHIMEWOOD_NO_LAYERS=1", "CHIMEWOOD_SMOOTH_ALWAYS=1"}},
                             {"full redraw", {"CHIMEWOOD_FULL_REDRAW=1"}}};

/// Each place in every way of drawing at once, one app for each way on a display of its own. Once all have rested,
/// each is measured in turn while the others stand still, so that none is slowed by another's drawing.
void measureAtRest(const SoundServer& sound, const std::vector<Place>& places) {
    constexpr auto kSettling = 15s;
    constexpr int kSeconds = 5;
    const auto row = [](std::string_view screen, const auto& figures, std::string_view target) {
        fmt::print("  {:<26}", screen);
        for (const auto& figure : figures) fmt::print("{:>13}", figure);
        fmt::print("{:>8}\n", target);
        std::fflush(stdout);
    };
    fmt::print("\nprocessor use at rest, % of one core, {} s after the screen settled\n", kSettling.count());
    std::vector<std::string> names;
    for (const Way& way : kWays) names.push_back(way.name);
    row("", names, "target");
    for (const Place& place : places) {
        // A list leaves its elements in place as it grows, so references to them stay good. The
        // displays are declared first and so outlive the apps that draw on them.
        std::list<test::VirtualDisplay> displays;
        std::list<test::RealApp> apps;
        for (const Way& way : kWays) {
            std::vector<std::string> environment = sound.environment();
            environment.insert(environment.end(), way.environment.begin(), way.environment.end());
            apps.emplace_back(displays.emplace_back(), environment);
        }
        std::vector<std::future<void>> arrivals;
        for (const test::RealApp& app : apps)
            arrivals.push_back(std::async(std::launch::async, [&app, &place] { app.follow(place.route); }));
        // Waits for every app to arrive, and rethrows here whatever went wrong on its route.
        for (std::future<void>& arrival : arrivals) arrival.get();
        std::this_thread::sleep_for(kSettling);

        const auto use = [&](test::RealApp& measured) {
            const auto pauseOthers = [&](int signal) {
                for (test::RealApp& app : apps) {
                    if (&app != &measured) kill(app.process().id(), signal);
                }
            };
            pauseOthers(SIGSTOP);
            // Keeps the moment of stopping the others out of the measured span.
            std::this_thread::sleep_for(1s);
            const double before = measured.process().use().processorSeconds;
            std::this_thread::sleep_for(std::chrono::seconds(kSeconds));
            const double seconds = measured.process().use().processorSeconds - before;
            // The others must run again before the next turn: an app still stopped would be
            // measured as using nothing.
            pauseOthers(SIGCONT);
            // 0.85 processor seconds over 5 seconds give 17.0. Threads on several cores add up, so
            // the figure can pass 100.
            return fmt::format("{:.1f}", seconds / kSeconds * 100);
        };
        std::vector<std::string> figures;
        for (test::RealApp& app : apps) figures.push_back(use(app));
        row(place.screen.name, figures, place.screen.processorTarget);
    }
}

// Unmaps the window by its exact title and compares processor time over the ten seconds that
// follow a short pause. Nothing maps the window again, so this has to be the last use of the app.
void measureMinimised(const test::VirtualDisplay& display, test::RealApp& app) {
    display.xdotool({"search", "--name", "^Chimewood$", "windowunmap"});
    std::this_thread::sleep_for(2s);
    const double before = app.process().use().processorSeconds;
    std::this_thread::sleep_for(10s);
    report("processor use while minimised", (app.process().use().processorSeconds - before) / 10 * 100, "%", "1");
}

}  // namespace
}  // namespace chimewood::bench

int main() try {
    using namespace chimewood;
    std::vector<std::vector<std::string>> taps;
    for (const bench::Screen& screen : bench::screensAtRest()) taps.push_back(screen.taps);
    std::vector<std::vector<test::Landmark>> routes = test::learnRoutes(taps);
    std::vector<bench::Place> places;
    for (bench::Screen& screen : bench::screensAtRest()) {
        // Relies on learnRoutes answering in the order of the taps. The size is read before the
        // push, so it is the index of the screen being added: 0 for the first, 1 for the second.
        places.push_back({std::move(screen), std::move(routes.at(places.size()))});
    }

    const bench::SoundServer sound;
    bench::measureLaunch(sound);
    {
        const auto piano =
            std::ranges::find(places, "piano", [](const bench::Place& place) { return place.screen.name; });
        const std::vector<test::Landmark>& route = piano->route;
        // The display and the app end with this block, so neither takes processor time while the
        // figures at rest are measured.
        const test::VirtualDisplay display;
        test::RealApp app(display, sound.environment());
        app.follow(route);
        // The route's last landmark lies on the piano screen itself, and its position serves as
        // the key to press.
        bench::measurePresses(display, sound, route.back().at);
        bench::measureMinimised(display, app);
    }
    bench::measureAtRest(sound, places);
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
