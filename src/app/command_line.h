#pragma once

#include <optional>

#include <CLI/CLI.hpp>

#include "app/app.h"

namespace chimewood {

/// The options that the app and its driver share.
void addCommonOptions(CLI::App& cli, App::Options& options);

/// Gives an exit code when the program should end here: after `--help`, or after one line about a bad option.
std::optional<int> parseCommandLine(CLI::App& cli, int argc, char** argv);

}  // namespace chimewood
