/*
 * Builds a driver from the command line, then answers standard input line by line until it ends.
 */
#include <cstdlib>
#include <iostream>

#include "app/command_line.h"
#include "drive/commands.h"

int main(int argc, char** argv) try {
    using namespace chimewood;

    drive::Driver::Options options;
    CLI::App cli("Plays Chimewood without a window: commands on standard input, JSON on standard output.",
                 "chimewood-drive");
    cli.add_option("--seed", options.app.seed, "The seed of the random numbers");
    const std::map<std::string, desktop::AdMode> adModes{
        {"house", desktop::AdMode::House}, {"instant", desktop::AdMode::Instant}, {"none", desktop::AdMode::None}};
    // The check turns down a name outside the map before the function runs, so at() finds its
    // entry.
    cli.add_option_function<std::string>(
           "--ads", [&](const std::string& mode) { options.app.ads = adModes.at(mode); },
           "As shipped, closing at once with their rewards earned, or failing to load")
        ->check(CLI::IsMember(adModes));
    cli.add_flag("--offline", options.offline, "Start with the network off");
    addCommonOptions(cli, options.app);
    if (const auto exitCode = parseCommandLine(cli, argc, argv)) return *exitCode;

    drive::Driver driver(std::move(options));
    // std::endl flushes each answer, so a program at the other end of a pipe can read it before it
    // sends the next command.
    for (std::string line; std::getline(std::cin, line);) std::cout << drive::execute(driver, line) << std::endl;
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    // Failed commands are answered by execute. What arrives here, such as a failed start, goes to
    // standard error, apart from the JSON.
    std::cerr << "chimewood-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
}
