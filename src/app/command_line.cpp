/*
 * Adds the shared options to a CLI11 parser and runs it. The options are bound to the caller's
 * Options, which parsing fills in, so that object has to outlive the parse. A bad size or folder
 * is refused during parsing, and parseCommandLine turns the refusal into a message and an exit
 * code.
 */
#include "app/command_line.h"

#include <regex>

#include <fmt/core.h>

namespace chimewood {

void addCommonOptions(CLI::App& cli, App::Options& options) {
    const auto setSize = [&window = options.window](const std::string& size) {
        constexpr int kSmallest = 160;
        constexpr int kLargest = 8192;
        std::smatch numbers;
        // The whole text must match, so "1366x768px" is refused, and five digits at most keep stoi
        // within range.
        if (std::regex_match(size, numbers, std::regex("([0-9]{1,5})x([0-9]{1,5})"))) {
            window.width = std::stoi(numbers[1]);
            window.height = std::stoi(numbers[2]);
            if (std::min(window.width, window.height) >= kSmallest && std::max(window.width, window.height) <= kLargest)
                return;
        }
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WIDTHxHEIGHT, each from {} to {}", kSmallest, kLargest));
    };
    cli.add_option_function<std::string>("--size", setSize, "The size of the window (1366x768)")->type_name("WxH");
    // Made at once, so that a folder that cannot be is refused here rather than losing every save later.
    const CLI::Validator usableFolder(
        [](const std::string& folder) {
            std::error_code error;
            std::filesystem::create_directories(folder, error);
            // CLI11 takes an empty string as a pass and any other as the error to show.
            return error ? fmt::format("cannot keep data in {}: {}", folder, error.message()) : std::string();
        },
        "");
    cli.add_option("--data-dir", options.dataDir, "Where progress and saved pictures are kept")
        ->type_name("DIR")
        ->check(usableFolder);
    cli.add_option("--packs-url", options.packsUrl, "Where missing content packs are downloaded from")
        ->type_name("URL");
}

// No value means carry on; a number is the code to exit with. Asking for help also arrives as a
// ParseError, for which exit() prints the help and gives 0.
std::optional<int> parseCommandLine(CLI::App& cli, int argc, char** argv) {
    cli.failure_message([](const CLI::App* app, const CLI::Error& error) {
        return fmt::format("{}: {} (try --help)\n", app->get_name(), error.what());
    });
    try {
        cli.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        return cli.exit(error);
    }
}

}  // namespace chimewood
