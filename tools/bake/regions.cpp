#include "bake/regions.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <span>

#include "bake/support.h"

namespace chimewood::bake {
namespace {

using Point = Polygon::value_type;

constexpr int kNone = -1;
constexpr Pixel kPaper{255, 255, 255, 255};
/// A pixel darker than this is part of a line.
constexpr int kLineBelow = 128;
/// An open space with no pixel this far from a line is a sliver.
constexpr int kLeastDepth = 5;
/// How far a mask goes under a line. It stops sooner where it meets its neighbour's.
constexpr int kReach = 5;
/// How far a polygon may stray from the pixels that it traces.
constexpr double kTolerance = 1;

/// Allows for the rounding where one shape's smooth edge lies on another of its colour.
bool alike(Pixel a, Pixel b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= 2;
}

/// A number for each pixel.
struct Grid {
    int width;
    int height;
    std::vector<int> cells = std::vector<int>(static_cast<std::size_t>(width) * height, kNone);

    bool holds(Point p) const { return p[0] >= 0 && p[1] >= 0 && p[0] < width && p[1] < height; }
    int& operator[](Point p) { return cells[p[1] * width + p[0]]; }
    int operator[](Point p) const { return holds(p) ? cells[p[1] * width + p[0]] : kNone; }

    void forEach(auto visit) const {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) visit(Point{x, y});
        }
    }

    /// Visits outwards from `reached`, nearest first, adding each neighbour for which `enter(from, to)` is true.
    void spread(std::vector<Point>& reached, auto enter) const {
        for (std::size_t i = 0; i < reached.size(); ++i) {
            const auto [x, y] = reached[i];
            for (const Point to : {Point{x + 1, y}, Point{x - 1, y}, Point{x, y + 1}, Point{x, y - 1}}) {
                if (holds(to) && enter(Point{x, y}, to)) reached.push_back(to);
            }
        }
    }
};

/// Pixels that are joined without crossing a line.
struct Space {
    std::vector<Point> pixels;
    Pixel colour{};
    /// Neither a sliver nor white.
    bool isRegion = false;
};

/// Each pixel's number of steps from the nearest for which `isSource` holds; `onStep` hears how it was reached.
Grid stepsFrom(const Image& image, auto isSource, auto onStep) {
    Grid steps{image.width, image.height};
    std::vector<Point> reached;
    steps.forEach([&](Point p) {
        if (!isSource(p)) return;
        steps[p] = 0;
        reached.push_back(p);
    });
    steps.spread(reached, [&](Point from, Point to) {
        if (steps[to] != kNone) return false;
        steps[to] = steps[from] + 1;
        onStep(from, to);
        return true;
    });
    return steps;
}

std::vector<Space> findSpaces(const Image& lines, const Image& colours) {
    const auto isLine = [&](Point p) { return lines.at(p[0], p[1]).g < kLineBelow; };
    const Grid depth = stepsFrom(lines, isLine, [](Point, Point) {});
    Grid seen{lines.width, lines.height};
    const auto enter = [&](Point /*from*/, Point to) { return !isLine(to) && std::exchange(seen[to], 1) == kNone; };

    std::vector<Space> spaces;
    seen.forEach([&](Point first) {
        if (!enter(first, first)) return;
        Space& space = spaces.emplace_back(Space{{first}});
        seen.spread(space.pixels, enter);
        const Point deepest = std::ranges::max(space.pixels, {}, [&](Point p) { return depth[p]; });
        space.colour = colours.at(deepest[0], deepest[1]);
        space.isRegion = depth[deepest] >= kLeastDepth && !alike(space.colour, kPaper);
        for (const auto [x, y] : space.pixels) {
            if (depth[{x, y}] >= kLeastDepth && !alike(colours.at(x, y), space.colour)) {
                throw Error("an outline is open: the colour at {}, {} runs to {}, {}", x, y, deepest[0], deepest[1]);
            }
        }
    });
    return spaces;
}

/// The region that a sliver joins; none for what is white.
int hostOf(const Space& sliver, std::span<const Space> regions) {
    if (alike(sliver.colour, kPaper)) return kNone;
    const Point spot = sliver.pixels.front();
    const auto remoteness = [&](const Space& region) {
        int nearest = std::numeric_limits<int>::max();
        for (const Point p : region.pixels)
            nearest = std::min(nearest, std::abs(p[0] - spot[0]) + std::abs(p[1] - spot[1]));
        return std::pair(!alike(region.colour, sliver.colour), nearest);
    };
    std::vector<std::pair<bool, int>> ranks(regions.size());
    std::ranges::transform(regions, ranks.begin(), remoteness);
    return static_cast<int>(std::ranges::min_element(ranks) - ranks.begin());
}

/// Appends the corners of `run` that matter, short of its last.
void simplify(std::span<const Point> run, Polygon& kept) {
    const Point a = run.front(), b = run.back();
    const double length = std::hypot(b[0] - a[0], b[1] - a[1]);
    const auto offset = [&](Point p) {
        if (a == b) return std::hypot(p[0] - a[0], p[1] - a[1]);
        return std::abs((b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])) / length;
    };
    const auto furthest = std::ranges::max_element(run, {}, offset);
    if (offset(*furthest) <= kTolerance) return kept.push_back(a);
    simplify({run.begin(), furthest + 1}, kept);
    simplify({furthest, run.end()}, kept);
}

std::vector<Polygon> trace(const Grid& owners, int region, std::span<const Point> pixels) {
    std::multimap<Point, Point> edges;
    for (const auto [x, y] : pixels) {
        if (owners[{x, y - 1}] != region) edges.insert({{x, y}, {x + 1, y}});
        if (owners[{x + 1, y}] != region) edges.insert({{x + 1, y}, {x + 1, y + 1}});
        if (owners[{x, y + 1}] != region) edges.insert({{x + 1, y + 1}, {x, y + 1}});
        if (owners[{x - 1, y}] != region) edges.insert({{x, y + 1}, {x, y}});
    }
    std::vector<Polygon> polygons;
    while (!edges.empty()) {
        Polygon loop{edges.begin()->first};
        while (const auto edge = edges.extract(loop.back())) loop.push_back(edge.mapped());
        simplify(loop, polygons.emplace_back());
    }
    return polygons;
}

Region cutOut(const Grid& owners, const Grid& underLine, int region) {
    std::vector<Point> pixels;
    Image mask{owners.width, owners.height, std::vector<Pixel>(owners.cells.size(), {255, 255, 255, 0})};
    owners.forEach([&](Point p) {
        if (owners[p] != region) return;
        pixels.push_back(p);
        if (underLine[p] <= kReach) mask.at(p[0], p[1]) = kPaper;
    });
    const Area area = visibleArea(mask, 1);
    return {area, crop(mask, area), trace(owners, region, pixels)};
}

}  // namespace

std::vector<Region> findRegions(const Image& lines, const Image& colours) {
    std::vector<Space> spaces = findSpaces(lines, colours);
    const auto rest = std::stable_partition(spaces.begin(), spaces.end(), std::mem_fn(&Space::isRegion));
    const int count = static_cast<int>(rest - spaces.begin());
    if (count == 0) throw Error("the lines enclose nothing");

    Grid owners{lines.width, lines.height};
    for (int i = 0; i < std::ssize(spaces); ++i) {
        const int owner = i < count ? i : hostOf(spaces[i], std::span(spaces).first(count));
        for (const Point p : spaces[i].pixels) owners[p] = owner;
    }
    const Grid underLine = stepsFrom(
        lines, [&](Point p) { return lines.at(p[0], p[1]).g >= kLineBelow; },
        [&](Point from, Point to) { owners[to] = owners[from]; });

    std::vector<Region> regions;
    regions.reserve(count);
    for (int i = 0; i < count; ++i) regions.push_back(cutOut(owners, underLine, i));
    return regions;
}

}  // namespace chimewood::bake
