#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace chimewood::test {

/// A fresh folder that goes, with all that is in it, when this object does.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

    /// Every file at any depth, by its path from here.
    std::set<std::string> files() const;

private:
    std::filesystem::path path_;
};

std::string readFile(const std::filesystem::path& path);

/// Writes a file, making its folder if need be.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace chimewood::test
