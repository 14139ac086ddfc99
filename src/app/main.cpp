/*
 * Works out the default options, lets the command line change them, then moves them into the app
 * and runs its frame loop until the window closes. The options must be complete before that move.
 * An exception derived from `std::exception` that reaches `main` becomes one line on stderr and a
 * failing exit code.
 */
#include <cstdlib>
#include <ctime>
#include <random>

#include <fmt/core.h>

#include "app/command_line.h"
#include "app/frame_loop.h"

namespace {

using namespace chimewood;

std::filesystem::path defaultDataDir() {
    const char* const dataHome = std::getenv("XDG_DATA_HOME");
    // A relative `XDG_DATA_HOME` is passed over as if unset: "data" falls through to `HOME`, while
    // "/srv/data" gives "/srv/data/chimewood".
    if (dataHome && std::filesystem::path(dataHome).is_absolute()) return std::filesystem::path(dataHome) / "chimewood";
    const char* const home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/chimewood";
}

std::chrono::minutes localTimeOfDay() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::hours(local.tm_hour) + std::chrono::minutes(local.tm_min);
}

}  // namespace

int main(int argc, char** argv) try {
    App::Options options{
        .dataDir = defaultDataDir(),
        .seed = std::random_device()(),
        .host = {.decodeAhead = true, .timeOfDay = localTimeOfDay},
    };
    CLI::App cli("Music and play for children of two to six.", "chimewood");
    cli.set_version_flag("--version", "Chimewood " CHIMEWOOD_VERSION);
    cli.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
    addCommonOptions(cli, options);
    // Leaves before the app is built, so `--help` or a bad option opens no window.
    if (const auto exitCode = parseCommandLine(cli, argc, argv)) return *exitCode;

    App app(std::move(options));
    if (const auto icon = app.content().read("app/icon")) app.window().setIcon(*icon);
    runFrameLoop(app);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "chimewood: %s\n", error.what());
    return EXIT_FAILURE;
}
