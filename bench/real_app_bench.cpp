// Measures the real program from outside: under an X server in memory, playing into a PulseAudio null sink.

#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include <pulse/simple.h>
#include <unistd.h>

#include "desktop/sdl.h"
#include "engine/assets.h"
#include "figures.h"
#include "support/real_app.h"

// Last, because its macros take common words.
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace chimewood::bench {
namespace {

using namespace std::chrono_literals;
using desktop::Owned;

class SoundServer {
public:
    SoundServer()
        : server_({"env", "HOME=" + dir_.path().string(), "XDG_RUNTIME_DIR=" + dir_.path().string(), "pulseaudio", "-n",
                   "--exit-idle-time=-1", "-L", "module-null-sink sink_name=bench rate=48000", "-L",
                   "module-native-protocol-unix auth-anonymous=1 socket=" + (dir_ / "socket").string()},
                  dir_ / "output") {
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
        const pa_buffer_attr buffering{~0U, ~0U, ~0U, ~0U, sizeof chunk_};
        stream_.reset(pa_simple_new(server.address().c_str(), "bench", PA_STREAM_RECORD, "bench.monitor", "ear",
                                    &format, nullptr, &buffering, nullptr));
        if (!stream_) throw std::runtime_error("cannot listen to the sink");
    }

    bool hearsSomething() {
        pa_simple_read(stream_.get(), chunk_.data(), sizeof chunk_, nullptr);
        return std::ranges::any_of(chunk_, [](float sample) { return std::abs(sample) > 0.002f; });
    }

    void awaitSilence(int milliseconds) {
        pa_simple_flush(stream_.get(), nullptr);
        for (int quiet = 0; quiet < milliseconds;) quiet = hearsSomething() ? 0 : quiet + 1;
    }

private:
    std::array<float, kSampleRate / 1000> chunk_{};
    Owned<pa_simple, pa_simple_free> stream_;
};

double processorSeconds(int process) {
    std::ifstream stat(fmt::format("/proc/{}/stat", process));
    const std::vector<std::string> fields{std::istream_iterator<std::string>(stat), {}};
    return (std::stod(fields.at(13)) + std::stod(fields.at(14))) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void measureLaunch(const SoundServer& sound) {
    std::vector<double> times;
    for (int run = 0; run < 6; ++run) {
        const test::VirtualDisplay display;
        const Owned<Display, XCloseDisplay> connection(XOpenDisplay(display.name().c_str()));
        const auto isLit = [&] {
            XImage* const spot =
                XGetImage(connection.get(), DefaultRootWindow(connection.get()), 600, 100, 1, 1, AllPlanes, ZPixmap);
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
    report("launch to first frame, warm", percentile(times, 50), "s", "0.2");
}

void measurePresses(const test::VirtualDisplay& display, const SoundServer& sound, Vec2 key) {
    const Owned<Display, XCloseDisplay> connection(XOpenDisplay(display.name().c_str()));
    const auto setButton = [&](bool down) {
        XTestFakeButtonEvent(connection.get(), 1, down, CurrentTime);
        XFlush(connection.get());
    };
    XTestFakeMotionEvent(connection.get(), -1, static_cast<int>(key.x), static_cast<int>(key.y), CurrentTime);

    Ear ear(sound);
    std::vector<double> latencies;
    // Presses stop counting when the praise popup covers the keys, 45 seconds after the last ad.
    for (int press = 0; press < 15; ++press) {
        ear.awaitSilence(60 + press);
        const Stopwatch watch;
        setButton(true);
        while (!ear.hearsSomething() && watch.milliseconds() < 500) continue;
        if (watch.milliseconds() < 500) latencies.push_back(watch.milliseconds());
        setButton(false);
    }
    report("press to sound, median", percentile(latencies, 50), "ms", "18",
           fmt::format("{} presses", latencies.size()));
}

/// A screen to rest on, and how to get there from launch.
struct Place {
    std::string name;
    std::vector<test::Landmark> route;
    /// For the processor use when only what changed is drawn, given the use when the whole window is drawn each frame.
    std::function<std::string(double fullRedraw)> target;
};

/// Each place in both ways of drawing: one app draws only what has changed, the other the whole window every frame.
/// The two run side by side, each on its own display, and are measured one after the other once both have rested.
void measureAtRest(const SoundServer& sound, const std::vector<Place>& places) {
    constexpr auto kSettling = 15s;
    constexpr int kSeconds = 5;
    for (const Place& place : places) {
        const test::VirtualDisplay fullDisplay;
        const test::VirtualDisplay damageDisplay;
        std::vector<std::string> fullEnvironment = sound.environment();
        fullEnvironment.emplace_back("CHIMEWOOD_FULL_REDRAW=1");
        test::RealApp full(fullDisplay, fullEnvironment);
        test::RealApp damage(damageDisplay, sound.environment());
        full.follow(place.route);
        damage.follow(place.route);
        std::this_thread::sleep_for(kSettling);

        // Each is measured while the other stands still, so that neither is slowed by the other's drawing.
        const auto use = [&](test::RealApp& measured, test::RealApp& other) {
            kill(other.process().id(), SIGSTOP);
            std::this_thread::sleep_for(1s);
            const double before = processorSeconds(measured.process().id());
            std::this_thread::sleep_for(std::chrono::seconds(kSeconds));
            const double seconds = processorSeconds(measured.process().id()) - before;
            kill(other.process().id(), SIGCONT);
            return seconds / kSeconds * 100;
        };
        const double damageUse = use(damage, full);
        const double fullUse = use(full, damage);
        const std::string figure = "processor use at rest, " + place.name;
        report(figure, damageUse, "%", place.target(fullUse), "damage");
        report(figure, fullUse, "%", "-", "full redraw");
    }
}

void measureMinimised(const test::VirtualDisplay& display, test::RealApp& app) {
    display.xdotool({"search", "--name", "^Chimewood$", "windowunmap"});
    std::this_thread::sleep_for(2s);
    const double before = processorSeconds(app.process().id());
    std::this_thread::sleep_for(10s);
    report("processor use while minimised", (processorSeconds(app.process().id()) - before) / 10 * 100, "%", "1");
}

}  // namespace
}  // namespace chimewood::bench

int main() try {
    using namespace chimewood;
    const std::vector<std::vector<test::Landmark>> routes = test::learnRoutes({
        test::throughTheMenu(test::kMenuToPiano),
        test::throughTheMenu({"Mini-games", "Animal home"}),
        test::throughTheMenu({"Colouring", "Page 0", "Close", "Reset"}),
    });
    const std::vector<test::Landmark>& route = routes[0];
    const std::vector<bench::Place> places{
        {"piano", route, [](double) { return "10"; }},
        {"level screen", routes[1], [](double fullRedraw) { return fmt::format("{:.1f}", fullRedraw / 3); }},
        {"colouring page", routes[2], [](double) { return "-"; }},
    };
    const bench::SoundServer sound;
    bench::measureLaunch(sound);

    {
        const test::VirtualDisplay display;
        test::RealApp app(display, sound.environment());
        app.follow(route);
        bench::measurePresses(display, sound, route.back().at);
        bench::measureMinimised(display, app);
    }
    bench::measureAtRest(sound, places);
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
