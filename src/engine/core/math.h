#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <limits>

// The world is left-handed: x right, y up, z forward. A yaw of 90 degrees faces +x.
// Vectors start as zero and rotations and matrices as the identity.

namespace lantern {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846F;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

/// An upright rectangle.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    /// The point at a share of each side: (0.5, 0.5) is the centre.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    Rect Intersect(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

/// The rotation about z, then x, then y, in degrees.
Quat FromEuler(Vec3 degrees);
/// The inverse of `FromEuler`, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
/// The rotation whose forward axis is `forward`. No rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat AngleAxis(float degrees, Vec3 axis);

float Length(Vec3 vector);
float Distance(Vec3 from, Vec3 to);
/// Inline, because every search for the nearest asks it of every candidate.
inline float SqrLength(Vec3 vector) {
    return vector.x * vector.x + vector.y * vector.y + vector.z * vector.z;
}
/// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 vector);
/// In degrees, 0 to 180. Zero when either has no direction.
float AngleBetween(Vec3 from, Vec3 to);
/// Whether two points are the same but for rounding.
bool NearlyEqual(Vec3 a, Vec3 b);

template <class T>
T Lerp(const T& from, const T& to, float share) {
    return from + (to - from) * share;
}

/// Drops the fraction and stops at the type's limits. Not-a-number gives 0.
template <std::integral Integer>
Integer SaturateTo(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

}  // namespace lantern
