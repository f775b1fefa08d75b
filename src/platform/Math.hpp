#pragma once
// Small vector types of the game's world: y up, one unit = one world unit, angles in degrees
// about the screen axis z (counter-clockwise, 0 to 360 where a heading is read).

#include <cmath>

namespace oy {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 XY() const { return {x, y}; }
};

// A rotation as a unit quaternion (x, y, z, w), for the values the game publishes as one.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    // From Euler angles in degrees, applied z, then x, then y (the order the editor shows).
    static Quaternion FromEuler(Vec3 degrees);
    // Back to Euler angles in degrees, in the same order (x in [-90, 90]); what a script uses to
    // give an object a rotation it was handed as a quaternion.
    Vec3 ToEuler() const;
};

// An angle in degrees brought into [0, 360).
inline float NormalizeDegrees(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360.0f;
    if (a >= 360.0f) a -= 360.0f;
    return a;
}

// A vector turned by an angle in degrees about the screen axis.
inline Vec2 Rotate(Vec2 v, float degrees) {
    const float r = degrees * kDegToRad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

inline Quaternion Quaternion::FromEuler(Vec3 degrees) {
    const float hx = degrees.x * kDegToRad * 0.5f;
    const float hy = degrees.y * kDegToRad * 0.5f;
    const float hz = degrees.z * kDegToRad * 0.5f;
    const float cx = std::cos(hx), sx = std::sin(hx);
    const float cy = std::cos(hy), sy = std::sin(hy);
    const float cz = std::cos(hz), sz = std::sin(hz);
    // q = qy * qx * qz
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
}

inline Vec3 Quaternion::ToEuler() const {
    // The rotation matrix entries of Ry * Rx * Rz that isolate each angle.
    const float m12 = 2 * (y * z - w * x);
    const float m02 = 2 * (x * z + w * y);
    const float m22 = 1 - 2 * (x * x + y * y);
    const float m10 = 2 * (x * y + w * z);
    const float m11 = 1 - 2 * (x * x + z * z);
    const float sinX = std::fmax(-1.0f, std::fmin(1.0f, -m12));
    return {std::asin(sinX) * kRadToDeg, std::atan2(m02, m22) * kRadToDeg,
            std::atan2(m10, m11) * kRadToDeg};
}

}  // namespace oy
