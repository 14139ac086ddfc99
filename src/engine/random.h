#pragma once

#include <cstdint>
#include <iterator>

namespace chimewood {

/// A small generator that gives the same numbers for a seed on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// In [low, high); `low` when the range is empty.
    int integer(int low, int high);
    /// In [low, high].
    float real(float low, float high);

private:
    std::uint64_t next();

    std::uint64_t state_;
};

/// The game's own stream, seeded when the engine is made.
namespace random {

/// In [low, high); `low` when the range is empty.
int integer(int low, int high);
/// In [low, high].
float real(float low, float high);
/// True once in `n` calls, on average.
inline bool oneIn(int n) {
    return integer(0, n) == 0;
}

template <class Items>
int index(const Items& items) {
    return integer(0, static_cast<int>(std::size(items)));
}

/// An empty list is a fault.
template <class Items>
decltype(auto) pick(const Items& items) {
    return items.at(index(items));
}

}  // namespace random
}  // namespace chimewood
