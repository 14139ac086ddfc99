#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace chimewood::bake {

using Json = nlohmann::json;
using Path = std::filesystem::path;

/// Something that the author of a recipe has to put right.
struct Error : std::runtime_error {
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// Owns an object of a C library, which `release` frees.
template <class T, auto release>
struct Releaser {
    void operator()(T* object) const { release(object); }
};
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<T, release>>;

std::string readFile(const Path& path);

/// Creates the folder if need be. Another process sees the old file or the whole new one, never a part.
void writeFile(const Path& path, std::string_view bytes);

/// A hash of the bytes, in hexadecimal.
std::string digest(std::string_view bytes);

/// Calls `work` for each index on all cores. Every index is tried; the failures are thrown as one Error, a line each.
void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work);

/// A fresh folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const Path& path() const { return path_; }

private:
    Path path_;
};

}  // namespace chimewood::bake
