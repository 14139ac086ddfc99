/*
 * Gives tests a folder of their own that is removed with its object, and reads and writes whole
 * files as raw bytes.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace chimewood::test {

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::string name = fs::temp_directory_path() / "chimewood-test-XXXXXX";
    // mkdtemp replaces the X characters inside name itself, so name is the real path afterwards.
    if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
    path_ = name;
}

TempDir::~TempDir() {
    // With an error code remove_all reports failures there instead of throwing a filesystem error
    // out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::set<std::string> TempDir::files() const {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(path_)) {
        if (entry.is_regular_file()) names.insert(entry.path().lexically_relative(path_));
    }
    return names;
}

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string readFile(const fs::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void writeFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace chimewood::test
