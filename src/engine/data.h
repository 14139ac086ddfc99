#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace chimewood {

/// A table that the bake wrote for a scene to read, or a value inside one. Asking for what it lacks is a fault.
class Data {
public:
    static Data load(std::string_view assetName);

    Data operator[](std::string_view key) const;
    bool has(std::string_view key) const;
    /// The entries of a list.
    std::vector<Data> items() const;

    float number() const;
    int integer() const { return static_cast<int>(std::lround(number())); }
    std::string text() const;
    /// From a list of two numbers.
    Vec2 point() const;

private:
    explicit Data(std::shared_ptr<const void> value) : value_(std::move(value)) {}

    std::shared_ptr<const void> value_;
};

}  // namespace chimewood
