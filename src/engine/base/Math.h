#pragma once

// Vectors, colours and the few number helpers that the whole game shares. Angles are in degrees.
// Space is left-handed: y is up, and a yaw of +90 turns +z to +x.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

namespace mg {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Mat4 = glm::mat4;
using Quat = glm::quat;

inline const Quat kNoRotation{1, 0, 0, 0};

// Limits to 0..1; not-a-number counts as 0.
constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

// The lower bound is tested first, so crossed bounds are harmless.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : (value > high ? high : value);
}

// Goes from `from` to `to` as `t` goes from 0 to 1, and no further.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

// Drops the fraction. Values beyond the range of int stop at its ends; not-a-number gives 0.
inline int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

// Stops at the ends of int's range, as ToInt does with the sum. Time away adds to a count for each purchase.
inline int SaturatingSum(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

// Halves go to the even neighbour.
inline int RoundToInt(double value) { return ToInt(std::nearbyint(value)); }
inline int FloorToInt(double value) { return ToInt(std::floor(value)); }
inline int CeilToInt(double value) { return ToInt(std::ceil(value)); }

// Rolls about z, then pitches about x, then yaws about y.
inline Quat Euler(float pitch, float yaw, float roll) {
    return glm::angleAxis(glm::radians(yaw), Vec3(0, 1, 0)) * glm::angleAxis(glm::radians(pitch), Vec3(1, 0, 0)) *
           glm::angleAxis(glm::radians(roll), Vec3(0, 0, 1));
}
inline Quat Euler(Vec3 angles) { return Euler(angles.x, angles.y, angles.z); }

// The upright rotation that turns +z to `forward`.
inline Quat LookRotation(Vec3 forward) {
    const float pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z));
    return Euler(glm::degrees(pitch), glm::degrees(std::atan2(forward.x, forward.z)), 0);
}

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color Mixed(Color other, float t) const {
        return {Lerp(r, other.r, t), Lerp(g, other.g, t), Lerp(b, other.b, t), Lerp(a, other.a, t)};
    }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// An upright rectangle, y up.
struct Rect {
    Vec2 min{0}, max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

}  // namespace mg
