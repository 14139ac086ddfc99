#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "bake/support.h"

namespace chimewood::bake {

/// One of the installed sets of ready-made pictures. Safe to share between threads.
class PictureSet {
public:
    struct Picture {
        std::string body;  ///< SVG elements, without the <svg> round them.
        double width;
        double height;
    };

    /// `side` is the size of a picture that gives none of its own.
    PictureSet(const Path& iconsJson, double side);
    PictureSet(const PictureSet&) = delete;
    PictureSet& operator=(const PictureSet&) = delete;

    std::optional<Picture> find(std::string_view name) const;

private:
    std::string text_;
    double side_;
    std::map<std::string_view, std::string_view> records_;
};

}  // namespace chimewood::bake
