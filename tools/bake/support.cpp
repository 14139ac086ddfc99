/*
 * Holds the helpers for whole files, digests, parallel work and temporary folders. They do not
 * call one another, and rest on the standard library and GLib. Where a caller must know of a
 * failure, it is thrown as an Error.
 */
#include "bake/support.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>
#include <vector>

#include <glib.h>

namespace chimewood::bake {

std::string readFile(const Path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw Error("cannot read {}", path.string());
    std::string bytes(std::filesystem::file_size(path), '\0');
    if (!file.read(bytes.data(), std::ssize(bytes))) throw Error("cannot read {}", path.string());
    return bytes;
}

void writeFile(const Path& path, std::string_view bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    // GLib writes a temporary file and renames it over `path`, so a reader never meets a
    // half-written one.
    if (!g_file_set_contents(path.c_str(), bytes.data(), std::ssize(bytes), nullptr)) {
        throw Error("cannot write {}", path.string());
    }
}

std::string digest(std::string_view bytes) {
    const Owned<gchar, g_free> hex(
        g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()), bytes.size()));
    return hex.get();
}

void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::vector<std::string> failures(count);
    std::atomic<std::size_t> next = 0;
    // Each worker claims the next index from the shared counter until none is left. An index has
    // its own slot in `failures`, so no lock is needed, and one failure does not stop the rest.
    const auto drain = [&] {
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (const std::exception& failure) {
                failures[index] = failure.what();
            }
        }
    };
    std::vector<std::jthread> workers;
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    while (workers.size() < std::min(count, cores)) workers.emplace_back(drain);
    // Destroying a jthread joins it, so all the work is done before `failures` is read.
    workers.clear();

    std::erase(failures, "");
    if (!failures.empty()) throw Error("{}", fmt::join(failures, "\n"));
}

TemporaryFolder::TemporaryFolder() {
    const Owned<gchar, g_free> made(g_dir_make_tmp("chimewood-bake-XXXXXX", nullptr));
    if (!made) throw Error("cannot make a temporary folder");
    path_ = made.get();
}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, hence the overload that reports through an error code.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace chimewood::bake
