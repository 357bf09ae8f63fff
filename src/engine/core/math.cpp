/*
 * Builds rotations from angles or directions, turns them back into angles, and measures vectors.
 * Angles come in and go out as degrees and become radians only for the trigonometry. `Normalized`
 * gives zero for a vector without a direction, and `LookRotation` tests for that zero to choose
 * its fallbacks.
 */
#include "engine/core/math.h"

#include <glm/gtc/quaternion.hpp>

namespace lantern {
namespace {

constexpr float kShortest = 1e-5F;

float WrapDegrees(float radians) {
    const float degrees = radians / kDegreesToRadians;
    // A pitch of -90 becomes 270. Values from -0.001 up to 0 become 0, so rounding noise does not
    // read as nearly 360.
    return degrees < -1e-3F ? degrees + 360 : std::max(degrees, 0.0F);
}

}  // namespace

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(degrees * kDegreesToRadians, Normalized(axis));
}

Quat FromEuler(Vec3 degrees) {
    // A quaternion holds the sine and cosine of half its angle. In the product below the rightmost
    // factor turns first: z, then x, then y.
    const Vec3 half = degrees * (kDegreesToRadians / 2);
    return Quat(std::cos(half.y), 0, std::sin(half.y), 0) * Quat(std::cos(half.x), std::sin(half.x), 0, 0) *
           Quat(std::cos(half.z), 0, 0, std::sin(half.z));
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Rounding can push the component just past 1, where `asin` would give not-a-number.
    const float pitch = std::asin(std::clamp(-axes[2].y, -1.0F, 1.0F));
    // Looking straight up or down, yaw and roll turn about the same axis; all of it counts as yaw.
    if (std::abs(axes[2].y) > 1 - 1e-6F) return {WrapDegrees(pitch), WrapDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    // `axes[2]` is the turned forward axis: (1, 0, 0) gives atan2(1, 0), a yaw of 90.
    return {WrapDegrees(pitch), WrapDegrees(std::atan2(axes[2].x, axes[2].z)),
            WrapDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return {1, 0, 0, 0};
    Vec3 right = Normalized(glm::cross(up, forward));
    // Reached when `up` is zero or parallel to `forward`. For a forward of (0, 1, 0) this gives
    // (1, 0, 0).
    if (right == Vec3(0)) right = std::abs(forward.x) < 0.9F ? Normalized(kRight - forward * forward.x) : kForward;
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

float Length(Vec3 vector) {
    return std::sqrt(SqrLength(vector));
}

float Distance(Vec3 from, Vec3 to) {
    return Length(to - from);
}

Vec3 Normalized(Vec3 vector) {
    const float length = Length(vector);
    return length > kShortest ? vector / length : Vec3(0);
}

float AngleBetween(Vec3 from, Vec3 to) {
    const float lengths = Length(from) * Length(to);
    if (lengths < kShortest * kShortest) return 0;
    return std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0F, 1.0F)) / kDegreesToRadians;
}

bool NearlyEqual(Vec3 a, Vec3 b) {
    return SqrLength(a - b) < kShortest * kShortest;
}

}  // namespace lantern
