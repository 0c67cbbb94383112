#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

/// Space is in metres and left-handed: x right, y up, z forward. Angles are degrees.
namespace engine
{

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec3i = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis
{
inline const Vec3 Right{1, 0, 0};
inline const Vec3 Up{0, 1, 0};
inline const Vec3 Down{0, -1, 0};
inline const Vec3 Forward{0, 0, 1};
}

inline const Quat NoRotation{1, 0, 0, 0};

inline float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

/// Blends from `from` to `to`; `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t)
{
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between `from` and `to`, clamped to 0..1; 0 when they are equal.
inline float InverseLerp(float from, float to, float value)
{
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// The vector at length 1, or zero when it is too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector)
{
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

/// The vector without its vertical part.
inline Vec3 Flat(Vec3 vector)
{
    return {vector.x, 0, vector.z};
}

/// Wraps `value` into 0..length.
float Repeat(float value, float length);
/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// One step of a critically damped spring; `velocity` is carried from step to step.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// Roll (z), then pitch (x, positive looks down), then yaw (y, positive turns right).
Quat Euler(Vec3 degrees);
Quat Euler(float pitch, float yaw, float roll);
/// The inverse of Euler, each angle in 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation whose forward axis is `forward`; no rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
/// Blends along the shortest arc; `t` is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float AngleBetween(Quat a, Quat b);
float AngleBetween(Vec3 a, Vec3 b);
bool IsFinite(Vec3 vector);

}
