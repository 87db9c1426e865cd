#pragma once

#include "engine/math/Vec3.h"

namespace engine {

// Unit quaternion for rotations. Euler angles are in degrees, applied z, then x, then y
// (the order a game editor shows), so that a rotation about z alone reads back unchanged.
struct Quat {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr bool operator==(const Quat&) const = default;

    static constexpr Quat Identity() { return {}; }
    static Quat AngleAxis(float degrees, const Vec3& axis);
    static Quat Euler(const Vec3& degrees);
    Vec3 ToEuler() const;

    Quat operator*(const Quat& o) const;
    Vec3 Rotate(const Vec3& v) const;
    Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const;
};

// Inline: transforms call these for every query up the parent chain.
inline Quat Quat::operator*(const Quat& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

inline Vec3 Quat::Rotate(const Vec3& v) const {
    const Vec3 u{x, y, z};
    const Vec3 t = Cross(u, v) * 2.0f;
    return v + t * w + Cross(u, t);
}

inline Vec3 operator*(const Quat& q, const Vec3& v) { return q.Rotate(v); }

float Dot(const Quat& a, const Quat& b);
// Spherical interpolation along the shorter arc.
Quat Slerp(const Quat& a, const Quat& b, float t);
float AngleBetween(const Quat& a, const Quat& b);  // degrees

}  // namespace engine
