/*
 * Saves files whole or not at all: the bytes go into a draft beside the target, are forced to disk
 * and then renamed over it. A failure at any step leaves the target as it was and removes the
 * draft.
 */
#include "desktop/services/files.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "engine/log.h"

namespace chimewood::desktop {
namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeToDisk(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written >= 0) {
            // `write` may take fewer bytes than it was given, so the loop goes on with the rest. A
            // call interrupted by a signal is simply repeated.
            bytes.remove_prefix(written);
        } else if (errno != EINTR) {
            return lastError();
        }
    }
    // Without the sync, the rename could reach the disk before the bytes do.
    return ::fsync(file) == 0 ? std::error_code{} : lastError();
}

}  // namespace

std::error_code writeAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) return error;

    // A name of its own, so that two copies of the app never write into one draft.
    std::string draft = path.string() + ".draft-XXXXXX";
    // `mkstemp` replaces the X's in `draft` itself, so the string then names the real file. Being
    // in the same folder, it can be renamed without a copy.
    const int file = ::mkstemp(draft.data());
    if (file < 0) return lastError();
    error = writeToDisk(file, bytes);
    // The file is closed whatever happened before, but an earlier error is kept, as it is closer
    // to the cause.
    if (::close(file) != 0 && !error) error = lastError();
    if (!error) std::filesystem::rename(draft, path, error);
    if (error) ::unlink(draft.c_str());
    return error;
}

bool saveOrLog(const std::filesystem::path& path, std::string_view bytes) {
    const std::error_code error = writeAtomically(path, bytes);
    if (error) log::error("Cannot save {}: {}", path.string(), error.message());
    return !error;
}

bool isPlainFileName(std::string_view name) {
    using namespace std::string_view_literals;
    // The `sv` suffix keeps the null character in the set; as a plain C string the set would end
    // before it. Refusing a leading dot rules out "." and ".." as well as hidden files.
    return !name.empty() && name.front() != '.' && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

}  // namespace chimewood::desktop
