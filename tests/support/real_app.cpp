#include "support/real_app.h"

#include <thread>

#include "support/player.h"

namespace chimewood::test {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kScreenBytes = std::size_t{1366} * 768 * 4;

std::vector<std::string> launchCommand(const VirtualDisplay& display, std::vector<std::string> environment,
                                       const TempDir& dir) {
    environment.insert(environment.begin(), {"env", "SDL_VIDEODRIVER=x11", "DISPLAY=" + display.name()});
    environment.insert(environment.end(), {"XDG_DATA_HOME=" + dir.path().string(), appProgram()});
    return environment;
}

}  // namespace

std::filesystem::path appProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "chimewood";
}

VirtualDisplay::VirtualDisplay()
    : server_({"sh", "-c",
               R"(exec Xvfb -displayfd 3 -screen 0 1366x768x24 -fbdir "$0" -nolisten tcp -noreset 3>"$0/number")",
               dir_.path()},
              dir_ / "output") {
    const auto number = [this] { return std::filesystem::exists(dir_ / "number") ? readFile(dir_ / "number") : ""; };
    if (!eventually([&] { return number().ends_with('\n'); }))
        throw std::runtime_error("no X server: " + readFile(dir_ / "output"));
    name_ = ':' + std::to_string(std::stoi(number()));
}

std::string VirtualDisplay::pixels() const {
    const std::string dump = readFile(dir_ / "Xvfb_screen0");
    return dump.substr(dump.size() - kScreenBytes);
}

void VirtualDisplay::xdotool(const std::vector<std::string>& words) const {
    std::vector<std::string> command{"env", "DISPLAY=" + name_, "xdotool"};
    command.insert(command.end(), words.begin(), words.end());
    if (Process(command, dir_ / "xdotool").wait() != 0)
        throw std::runtime_error("xdotool: " + readFile(dir_ / "xdotool"));
}

void VirtualDisplay::click(Vec2 pixel) const {
    xdotool({"mousemove", std::to_string(std::lround(pixel.x)), std::to_string(std::lround(pixel.y)), "click", "1"});
}

Route learnRouteToPiano() {
    Player player({.app = {.ads = desktop::AdMode::House}});
    Route route;
    player.arriveAt("SplashScreen");
    const auto learn = [&](const char* name) {
        player.wait(2.5f);
        player.tap(name);
        route[name] = pointer::screenPosition();
    };
    for (const char* name : {"Start", "Close", "English", "Done", "PLAY", "Instruments", "Piano"}) learn(name);
    player.arriveAt("MusicalInstrument");
    learn("3");
    return route;
}

RealApp::RealApp(const VirtualDisplay& display, std::vector<std::string> environment)
    : display_(display), process_(launchCommand(display, std::move(environment), dir_), dir_ / "output") {}

bool RealApp::hasShown(const std::string& scene) const {
    return readFile(dir_ / "chimewood/analytics.jsonl").find(R"("screen_name":")" + scene + '"') != std::string::npos;
}

void RealApp::closeAd(const Route& route) const {
    const auto isClosed = [this] {
        const std::string events = readFile(dir_ / "chimewood/analytics.jsonl");
        const std::size_t opened = events.rfind("AdOpened");
        return opened == std::string::npos || events.find("AdClosed", opened) != std::string::npos;
    };
    std::this_thread::sleep_for(1s);
    for (int tries = 0; tries < 10 && !isClosed(); ++tries) {
        display_.click(route.at("Close"));
        eventually(isClosed, 5s);
    }
}

void RealApp::clickThrough(const Route& route, const std::vector<std::string>& targets,
                           const std::string& scene) const {
    for (int tries = 0; tries < 5; ++tries) {
        for (const std::string& target : targets) {
            // Long enough for what was last opened to come to rest.
            std::this_thread::sleep_for(1.5s * (tries + 1));
            display_.click(route.at(target));
        }
        const bool arrived = eventually([&] { return hasShown(scene); }, 15s);
        closeAd(route);
        if (arrived) return;
    }
    throw std::runtime_error(scene + " never came up: " + output());
}

void RealApp::reachPiano(const Route& route) const {
    if (!eventually([this] { return hasShown("SplashScreen"); }))
        throw std::runtime_error("no splash screen: " + output());
    clickThrough(route, {"Start"}, "LanguageSelection");
    clickThrough(route, {"English", "Done"}, "MainScreen");
    clickThrough(route, {"PLAY"}, "LevelScreen");
    clickThrough(route, {"Instruments", "Piano"}, "MusicalInstrument");
}

}  // namespace chimewood::test
