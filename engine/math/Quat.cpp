/*
 * Builds rotations from axis angles, converts them to and from Euler degrees, and blends or
 * compares them. Euler multiplies three AngleAxis turns and ToEuler undoes exactly that product,
 * so the two must change together. Slerp and AngleBetween both start from the four-component dot
 * product, and both allow for q and -q being the same rotation.
 */
#include "engine/math/Quat.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

// Wraps an angle into 0 up to 360: -90 stays -90 after fmod and becomes 270, while 725 becomes 5.
float Repeat360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0.0f) r += 360.0f;
    // Keep tiny negative rounding from reading as 359.99.
    if (r > 359.9995f) r = 0.0f;
    return r;
}
}  // namespace

Quat Quat::AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 n = axis.Normalized();
    const float half = degrees * kDegToRad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::Euler(const Vec3& degrees) {
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
}

Vec3 Quat::ToEuler() const {
    // Inverse of Euler(): R = Ry * Rx * Rz.
    const float sinX = std::clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
    float ex = std::asin(sinX);
    float ey;
    float ez;
    // Near x = 90 or -90 degrees, y and z turn about the same line and only their combination is
    // known. The other branch then sets z to 0 and lets y carry the whole turn.
    if (std::fabs(sinX) < 0.9999f) {
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
    } else {
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        ez = 0.0f;
    }
    return {Repeat360(ex * kRadToDeg), Repeat360(ey * kRadToDeg), Repeat360(ez * kRadToDeg)};
}

Quat Quat::Normalized() const {
    const float n = std::sqrt(x * x + y * y + z * z + w * w);
    // A zero quaternion has no direction to keep, and dividing by its length would give NaN.
    if (n <= 0.0f) return Identity();
    return {x / n, y / n, z / n, w / n};
}

float Dot(const Quat& a, const Quat& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }


Quat Slerp(const Quat& a, const Quat& bIn, float t) {
    Quat b = bIn;
    float cosTheta = Dot(a, b);
    if (cosTheta < 0.0f) {  // take the shorter arc
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    // For nearly equal rotations sinTheta approaches 0 and the weights below would divide by it. A
    // straight blend, brought back to unit length, is very close to the arc here.
    if (cosTheta > 0.9995f) {
        return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
            .Normalized();
    }
    const float theta = std::acos(cosTheta);
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float AngleBetween(const Quat& a, const Quat& b) {
    // The cap keeps rounding just above 1 from making acos return NaN.
    const float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    // The dot product is the cosine of half the angle: 0.7071 gives 45 degrees, doubled to 90.
    return 2.0f * std::acos(d) * kRadToDeg;
}

}  // namespace engine
