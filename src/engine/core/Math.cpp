/*
 * Steps numbers, angles and rotations without trouble at the edges: wrapping, zero lengths and
 * parallel axes each get a defined result. The angle functions build on Repeat, and the turning
 * ones on AngleBetween and Slerp.
 */
#include "engine/core/Math.h"

namespace engine
{

float Repeat(float value, float length)
{
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can lift a tiny negative value to exactly `length`; that becomes 0, so the end
    // stays excluded.
    return wrapped >= length || wrapped < 0 ? 0.0f : wrapped;
}

float DeltaAngle(float from, float to)
{
    // From 10 to 350 wraps to 340, which becomes -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float MoveTowards(float from, float to, float maxStep)
{
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep)
{
    const float distance = glm::distance(from, to);
    // The zero test keeps a negative step from dividing by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    // The lower bound keeps a smoothTime of 0 from dividing by zero.
    const float frequency = 2 / std::max(smoothTime, 1e-4f);
    // This is the exact solution of the spring over deltaTime, not an approximation, so long steps
    // stay stable.
    const float decay = std::exp(-frequency * deltaTime);
    const float offset = current - target;
    const float drift = (velocity + frequency * offset) * deltaTime;
    const float nextOffset = (offset + drift) * decay;
    // A change of sign means the target was passed; the value then lands on it and stops.
    const bool overshoots = offset * nextOffset < 0;
    velocity = overshoots ? 0 : (velocity - frequency * drift) * decay;
    return overshoots ? target : target + nextOffset;
}

Quat Euler(Vec3 degrees)
{
    const Vec3 half = glm::radians(degrees) * 0.5f;
    const Vec3 s = glm::sin(half);
    const Vec3 c = glm::cos(half);
    // The rightmost factor acts first.
    return Quat(c.y, 0, s.y, 0) * Quat(c.x, s.x, 0, 0) * Quat(c.z, 0, 0, s.z);
}

Quat Euler(float pitch, float yaw, float roll)
{
    return Euler(Vec3(pitch, yaw, roll));
}

Vec3 EulerAngles(Quat rotation)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    // The cosine of the pitch. Near 0 the forward axis has no usable heading, so yaw is read from
    // the right axis and roll stays 0.
    const float level = std::hypot(forward.x, forward.z);
    Vec3 radians{std::atan2(-forward.y, level), 0, 0};
    if (level > 1e-4f)
    {
        radians.y = std::atan2(forward.x, forward.z);
        radians.z = std::atan2(right.y, up.y);
    }
    else // Straight up or down, yaw and roll are the same turn.
        radians.y = std::atan2(-right.z, right.x);
    const Vec3 degrees = glm::degrees(radians);
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis)
{
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    forward = Normalized(forward);
    if (forward == Vec3(0))
        return NoRotation;
    Vec3 right = Normalized(glm::cross(up, forward));
    // An `up` that is zero or parallel to `forward` gives no right axis. Another axis, chosen not
    // to be near `forward`, stands in: looking straight up gives (1, 0, 0).
    if (right == Vec3(0))
        right = Normalized(glm::cross(forward, std::abs(forward.z) < 0.9f ? Axis::Forward : Axis::Right));
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat Slerp(Quat from, Quat to, float t)
{
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees)
{
    const float angle = AngleBetween(from, to);
    // With 90 degrees to go and 30 allowed, t is 1/3.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float AngleBetween(Quat a, Quat b)
{
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; dropping the sign of w picks the
    // shorter turn, 0..180.
    return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

float AngleBetween(Vec3 a, Vec3 b)
{
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

bool IsFinite(Vec3 vector)
{
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

}
