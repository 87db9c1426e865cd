/*
 * Small value types whose arithmetic works component by component, with exact comparison and no
 * hidden state, and mostly usable at compile time except where a square root is needed.
 */
#pragma once

#include <cmath>

namespace engine {

// A 3D point or direction in world units; also used for screen points (z unused).
struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    // z may be left out, so {3, 4} makes the screen point (3, 4, 0).
    constexpr Vec3(float xValue, float yValue, float zValue = 0.0f) : x(xValue), y(yValue), z(zValue) {}

    constexpr Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // There is no check for s = 0, which is why Normalized tests the length before dividing.
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(const Vec3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vec3& operator-=(const Vec3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const Vec3&) const = default;

    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    // Saves the square root when only comparing lengths: (3, 4, 0) gives 25, to be compared with a
    // squared limit.
    constexpr float SquaredLength() const { return x * x + y * y + z * z; }
    // A zero vector comes back as zero instead of NaN, so the result does not always have length
    // 1.
    Vec3 Normalized() const {
        const float length = Length();
        return length > 0.0f ? *this / length : Vec3{};
    }
    static constexpr Vec3 Scale(const Vec3& a, const Vec3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
};

constexpr Vec3 operator*(float s, const Vec3& v) { return v * s; }
constexpr float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// The order of arguments matters: (1, 0, 0) with (0, 1, 0) gives (0, 0, 1), and swapping them
// flips the sign.
constexpr Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Distance(const Vec3& a, const Vec3& b) { return (a - b).Length(); }
// t is not clamped: from 10 to 20, t = 1.5 gives 25.
constexpr Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
    constexpr bool operator==(const Vec2&) const = default;
};

}  // namespace engine
