#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace chimewood::desktop {

/// Replaces `path` by `bytes`, making its folder if need be. Whenever the process or the machine stops, the file is
/// either as it was or complete.
[[nodiscard]] std::error_code writeAtomically(const std::filesystem::path& path, std::string_view bytes);

/// `writeAtomically` for the main thread, where a failure is logged.
bool saveOrLog(const std::filesystem::path& path, std::string_view bytes);

/// Whether `name` can only mean a visible file directly inside a folder.
bool isPlainFileName(std::string_view name);

}  // namespace chimewood::desktop
