#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

namespace chimewood {

/// A point, a size or a scale. In the world x grows to the right and y upwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
};

constexpr Vec2 uniform(float value) {
    return {value, value};
}
constexpr float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
constexpr float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}
inline float length(Vec2 v) {
    return std::sqrt(dot(v, v));
}
inline float distance(Vec2 a, Vec2 b) {
    return length(a - b);
}

/// The unit vector at an angle, counter-clockwise from the x axis.
inline Vec2 direction(float degrees) {
    return {std::cos(radians(degrees)), std::sin(radians(degrees))};
}

/// Gives exactly `from` at 0 and exactly `to` at 1.
template <class T>
constexpr T mix(T from, T to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

/// An axis-aligned box, edges included.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
    constexpr Vec2 size() const { return max - min; }
    constexpr Vec2 centre() const { return (min + max) / 2; }
    constexpr bool empty() const { return max.x <= min.x || max.y <= min.y; }
    constexpr bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr Rect grown(float margin) const { return {min - uniform(margin), max + uniform(margin)}; }
    constexpr Rect including(Vec2 p) const {
        return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
    }
    constexpr Rect intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
};

/// A map from one plane to another, given by where it takes the two axes and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    friend constexpr bool operator==(const Transform&, const Transform&) = default;
    constexpr Vec2 vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 point(Vec2 p) const { return origin + vector(p); }
    constexpr Rect bounds(const Rect& r) const {
        const Vec2 first = point(r.min);
        return Rect{first, first}
            .including(point(r.max))
            .including(point({r.min.x, r.max.y}))
            .including(point({r.max.x, r.min.y}));
    }

    /// True when everything is squashed to a line or a point.
    constexpr bool isFlat() const { return cross(xAxis, yAxis) < 1e-9f && cross(xAxis, yAxis) > -1e-9f; }

    /// The point that lands on `p`; none when the transform is flat.
    constexpr std::optional<Vec2> source(Vec2 p) const {
        if (isFlat()) return std::nullopt;
        return Vec2{cross(p - origin, yAxis), cross(xAxis, p - origin)} / cross(xAxis, yAxis);
    }

    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.vector(inner.xAxis), outer.vector(inner.yAxis), outer.point(inner.origin)};
    }
};

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color hex(std::uint32_t rgb) {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f};
    }

    friend constexpr bool operator==(const Color&, const Color&) = default;
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
};

constexpr Color mix(Color from, Color to, float t) {
    return {mix(from.r, to.r, t), mix(from.g, to.g, t), mix(from.b, to.b, t), mix(from.a, to.a, t)};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

}  // namespace chimewood
