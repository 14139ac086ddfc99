/*
 * Finds out where to click by playing the app in forked children, then drives the real program on
 * a virtual X display with that knowledge. learnRoutes() turns names into landmarks, each a point
 * and the mean colours around it. RealApp::follow() compares those colours with the X server's
 * frame buffer and clicks once they match. Both sides measure with lookAround(), so they must
 * share the screen size of 1366 x 768 and the layout of four bytes a pixel.
 */
#include "support/real_app.h"

#include <numeric>
#include <sstream>
#include <thread>

#include <fmt/ranges.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/player.h"

namespace chimewood::test {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kScreenBytes = std::size_t{1366} * 768 * 4;

// For env a later assignment overrides an earlier one. The caller's words can therefore replace
// the video driver and the display, but not XDG_DATA_HOME, which comes after them. The program has
// to be last.
std::vector<std::string> launchCommand(const VirtualDisplay& display, std::vector<std::string> environment,
                                       const TempDir& dir) {
    environment.insert(environment.begin(), {"env", "SDL_VIDEODRIVER=x11", "DISPLAY=" + display.name()});
    environment.insert(environment.end(), {"XDG_DATA_HOME=" + dir.path().string(), appProgram()});
    return environment;
}

/// The mean colours of a grid of cells around a point, which change little while what is there only wobbles.
std::vector<int> lookAround(std::string_view screen, Vec2 point) {
    // The square of 80 x 80 pixels gives 4 x 4 cells of three channels, 48 means in all. It lies
    // wholly on the screen for x from 40 to 1326 and y from 40 to 728.
    constexpr int kCell = 20;
    constexpr int kCells = 4;
    std::vector<int> sums(kCells * kCells * 3);
    for (int y = 0; y < kCell * kCells; ++y) {
        for (int x = 0; x < kCell * kCells; ++x) {
            const long pixel =
                (std::lround(point.y) + y - kCell * kCells / 2) * 1366 + std::lround(point.x) + x - kCell * kCells / 2;
            for (int channel = 0; channel < 3; ++channel) {
                // For x = 45 and y = 25 the cell is 1 * 4 + 2 = 6, so its sums are at 18 to 20.
                // Without the cast, bright channels could count as negative where char is signed.
                sums[(y / kCell * kCells + x / kCell) * 3 + channel] +=
                    static_cast<unsigned char>(screen.at(pixel * 4 + channel));
            }
        }
    }
    for (int& sum : sums) sum /= kCell * kCell;
    return sums;
}

// Compares the sum of all differences with 10 for each value, so 48 values may differ by up to 479
// together, and one cell may change a lot if the others hold still. Both lists must have the same
// length.
bool isAlike(const std::vector<int>& one, const std::vector<int>& other) {
    constexpr int kMeanDifference = 10;
    const auto difference = [](int a, int b) { return std::abs(a - b); };
    return std::transform_reduce(one.begin(), one.end(), other.begin(), 0, std::plus(), difference) <
           kMeanDifference * std::ssize(one);
}

}  // namespace

std::filesystem::path appProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "chimewood";
}

// The shell receives the folder as $0, and exec puts the server in the shell's place, so server_
// holds the id of Xvfb itself. dir_ is declared before server_, so the folder exists before the
// server starts and goes only after it has stopped.
VirtualDisplay::VirtualDisplay()
    : server_({"sh", "-c",
               R"(exec Xvfb -displayfd 3 -screen 0 1366x768x24 -fbdir "$0" -nolisten tcp -noreset 3>"$0/number")",
               dir_.path()},
              dir_ / "output") {
    // The shell creates the file before the server writes to it, so its existence proves nothing;
    // the closing newline shows that the number is complete.
    const auto number = [this] { return std::filesystem::exists(dir_ / "number") ? readFile(dir_ / "number") : ""; };
    if (!eventually([&] { return number().ends_with('\n'); }))
        throw std::runtime_error("no X server: " + readFile(dir_ / "output"));
    name_ = ':' + std::to_string(std::stoi(number()));
}

std::string VirtualDisplay::pixels() const {
    // The dump begins with a header, and counting back from the end skips it whatever its length.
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

std::vector<std::vector<Landmark>> learnRoutes(const std::vector<std::vector<std::string>>& routes) {
    struct Learner {
        pid_t child;
        int output;
    };
    std::vector<Learner> learners;
    for (const std::vector<std::string>& names : routes) {
        std::array<int, 2> pipeEnds{};
        if (pipe(pipeEnds.data()) != 0) throw std::runtime_error("cannot make a pipe");
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("cannot fork");
        if (child > 0) {
            // The parent gives up its write end before the next fork. If it or a later child still
            // held one, the read loop below would never see the end of the data.
            close(pipeEnds[1]);
            learners.push_back({child, pipeEnds[0]});
            continue;
        }
        // One landmark a line: its name, where it is and its look, or else the reason why there is no route.
        std::string lines;
        int status = 0;
        try {
            Player player({.app = {.ads = desktop::AdMode::House}});
            player.arriveAt("SplashScreen");
            for (const std::string& name : names) {
                player.wait(2.5f);
                // What comes in through the loading overlay is not there yet, and is given as long once it is.
                if (!player.canTap(name) && player.waitUntil([&] { return player.canTap(name); }, 10))
                    player.wait(2.5f);
                // The picture is taken before the tap, so it shows the target still waiting to be
                // pressed. The pointer's position after the tap then tells where to look in that
                // picture.
                const desktop::Surface screen = player.look();
                player.tap(name);
                const Vec2 at = pointer::screenPosition();
                lines += fmt::format(
                    "{}\t{} {}\t{}\n", name, at.x, at.y,
                    fmt::join(lookAround({static_cast<const char*>(screen->pixels), kScreenBytes}, at), " "));
            }
        } catch (const std::exception& error) {
            lines = error.what();
            status = 1;
        }
        // The child leaves with _exit so that it runs none of the exit handlers and flushes none
        // of the buffers it inherited from the parent.
        const bool written = write(pipeEnds[1], lines.data(), lines.size()) == std::ssize(lines);
        _exit(written ? status : 1);
    }

    std::vector<std::vector<Landmark>> learnt;
    std::string failures;
    for (const Learner& learner : learners) {
        std::string lines;
        std::array<char, 4096> chunk{};
        // Reading to the end comes before waitpid, because a child with more text than the pipe
        // holds cannot exit until someone reads it.
        for (ssize_t count; (count = read(learner.output, chunk.data(), chunk.size())) > 0;)
            lines.append(chunk.data(), count);
        close(learner.output);
        int status = 0;
        waitpid(learner.child, &status, 0);
        // Failures are gathered rather than thrown here, so that every child is collected and
        // every reason reported.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) failures += "no route: " + lines + '\n';

        std::vector<Landmark>& route = learnt.emplace_back();
        std::istringstream stream(lines);
        for (std::string name, place, look;
             std::getline(stream, name, '\t') && std::getline(stream, place, '\t') && std::getline(stream, look);) {
            Landmark& landmark = route.emplace_back(Landmark{.name = name});
            std::istringstream(place) >> landmark.at.x >> landmark.at.y;
            std::istringstream numbers(look);
            for (int value = 0; numbers >> value;) landmark.look.push_back(value);
        }
    }
    if (!failures.empty()) throw std::runtime_error(failures);
    return learnt;
}

std::vector<std::string> throughTheMenu(const std::vector<std::string>& then) {
    std::vector<std::string> names{"Start", "Close", "English", "Done", "PLAY"};
    names.insert(names.end(), then.begin(), then.end());
    return names;
}

std::vector<Landmark> learnRouteToPiano() {
    return learnRoutes({throughTheMenu(kMenuToPiano)}).front();
}

RealApp::RealApp(const VirtualDisplay& display, std::vector<std::string> environment)
    : display_(display), process_(launchCommand(display, std::move(environment), dir_), dir_ / "output") {}

void RealApp::await(const Landmark& landmark) const {
    // Several glances in a row, so that something that is only passing by does not count.
    int glances = 0;
    // Three matches in a row are needed, and a miss starts the count again: hit, hit, miss, hit,
    // hit, hit succeeds at the sixth glance.
    const auto isThere = [&] {
        std::this_thread::sleep_for(60ms);
        glances = isAlike(lookAround(display_.pixels(), landmark.at), landmark.look) ? glances + 1 : 0;
        return glances == 3;
    };
    if (!eventually(isThere)) throw std::runtime_error(landmark.name + " never appeared: " + output());
}

void RealApp::follow(const std::vector<Landmark>& route) const {
    for (const Landmark& landmark : route) {
        await(landmark);
        // Comparing addresses finds the last element even if an equal landmark comes earlier in
        // the route.
        if (&landmark != &route.back()) display_.click(landmark.at);
    }
}

}  // namespace chimewood::test
