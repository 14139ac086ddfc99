/*
 * Gives the benchmarks a stopwatch that runs from its making, a percentile over samples and one
 * aligned, flushed line per figure.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <string_view>
#include <vector>

#include <fmt/core.h>

namespace chimewood::bench {

class Stopwatch {
public:
    double milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - start_).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_ = Clock::now();
};

inline double percentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    // The index rounds down: 300 samples at 99 give 299 * 99 / 100 = 296. An empty list makes at()
    // throw.
    return values.at((values.size() - 1) * percent / 100);
}

inline void report(std::string_view figure, double value, std::string_view unit, std::string_view target,
                   std::string_view where = "") {
    fmt::print("{:<46}{:>9.2f} {:<5} target {:<10}{}\n", figure, value, unit, target, where);
    std::fflush(stdout);
}

}  // namespace chimewood::bench
