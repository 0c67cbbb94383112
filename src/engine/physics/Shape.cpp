/*
 * Answers where rays enter boxes, spheres and capsules, what place on one is nearest to a round
 * shape, and whether two overlap. Cast and NearestTo turn the question into the shape's own space,
 * where its core is an axis-aligned box around the origin, and turn the answer back. The radius is
 * kept apart from the core, so a sphere is a capsule whose core has no length. Overlaps builds on
 * NearestTo, except for two boxes, which are tested for a separating axis.
 */
#include "engine/physics/Shape.h"

#include <limits>

namespace engine
{
namespace
{

constexpr float Never = std::numeric_limits<float>::infinity();
constexpr float TouchDepth = 0.001f;

/// The normal of the face that is nearest to a point of the box.
Vec3 NearestFace(Vec3 point, Vec3 halfSize)
{
    const Vec3 depth = halfSize - glm::abs(point);
    // Ties go to y, so a point on a box's top edge counts as on top. With half sizes of 1, (0.2,
    // -0.9, 0.5) has depths 0.8, 0.1 and 0.5 and gets (0, -1, 0).
    const int axis = depth.y <= depth.x && depth.y <= depth.z ? 1 : depth.x <= depth.z ? 0 : 2;
    Vec3 normal;
    normal[axis] = point[axis] < 0 ? -1 : 1;
    return normal;
}

float EnterBox(const Ray& ray, Vec3 halfSize)
{
    // The ray is inside the box while it is between the faces of all three axes. From x = -3 along
    // +x, a half size of 1 gives enter 2 and leave 4.
    float enter = -Never;
    float leave = Never;
    for (int axis = 0; axis < 3; ++axis)
    {
        const float speed = ray.direction[axis];
        if (speed == 0)
        {
            if (std::abs(ray.origin[axis]) > halfSize[axis])
                return Never;
            continue;
        }
        const float face = std::copysign(halfSize[axis], speed);
        enter = std::max(enter, (-face - ray.origin[axis]) / speed);
        leave = std::min(leave, (face - ray.origin[axis]) / speed);
    }
    // A ray from the very surface, such as from somebody's feet, must hit whichever way its origin was rounded.
    return enter >= -TouchDepth && enter <= leave && leave > 0 ? std::max(enter, 0.0f) : Never;
}

/// When a point that starts at `offset` from a centre comes within `radius` of it.
float EnterRadius(Vec3 offset, Vec3 velocity, float radius)
{
    const float a = glm::dot(velocity, velocity);
    const float b = glm::dot(offset, velocity);
    const float discriminant = b * b - a * (glm::dot(offset, offset) - radius * radius);
    // An upright ray has no sideways speed, and dividing by a would fail.
    if (a < 1e-12f || discriminant < 0)
        return Never;
    const float time = (-b - std::sqrt(discriminant)) / a;
    return time >= 0 ? time : Never;
}

float EnterCapsule(const Ray& ray, Vec3 halfCore, float radius)
{
    if (glm::distance(ray.origin, glm::clamp(ray.origin, -halfCore, halfCore)) < radius)
        return Never;
    // The side is an endless cylinder that counts only at the core's height; beyond it the ray can
    // enter only through an end sphere.
    const float side = EnterRadius(Flat(ray.origin), Flat(ray.direction), radius);
    if (side != Never && std::abs(ray.At(side).y) <= halfCore.y)
        return side;
    return std::min(EnterRadius(ray.origin - halfCore, ray.direction, radius),
                    EnterRadius(ray.origin + halfCore, ray.direction, radius));
}

/// The point of a line that is nearest to a box. The distance along the line has one valley, so halving finds it.
Vec3 NearestOnLine(Vec3 from, Vec3 to, Vec3 halfSize)
{
    const Vec3 direction = to - from;
    for (int i = 0; i < 14 && from != to; ++i)
    {
        const Vec3 middle = (from + to) * 0.5f;
        // Half the derivative of the squared distance along the line; it is zero inside the box
        // too. Fourteen halvings narrow a line of length 2 to about 0.0001.
        const float slope = glm::dot(middle - glm::clamp(middle, -halfSize, halfSize), direction);
        if (slope == 0)
            return middle;
        (slope > 0 ? to : from) = middle;
    }
    return from;
}

bool BoxesOverlap(const Shape& a, const Shape& b)
{
    const glm::mat3 axesA = glm::mat3_cast(a.rotation);
    const glm::mat3 axesB = glm::mat3_cast(b.rotation);
    const auto separates = [&](Vec3 axis) {
        const float length = glm::length(axis);
        const float reach = glm::dot(glm::abs(axis * axesA), a.halfCore) + glm::dot(glm::abs(axis * axesB), b.halfCore);
        // Nearly parallel edges give a cross product too short to be an axis. The others are not
        // normalised, so the slack grows with their length.
        return length > 1e-3f && std::abs(glm::dot(b.center - a.center, axis)) > reach - TouchDepth * length;
    };
    for (int i = 0; i < 3; ++i)
    {
        if (separates(axesA[i]) || separates(axesB[i]))
            return false;
        for (int j = 0; j < 3; ++j)
            if (separates(glm::cross(axesA[i], axesB[j])))
                return false;
    }
    return true;
}

}

Bounds Shape::WorldBounds() const
{
    const Vec3 core = Bounds{-halfCore, halfCore}.Transformed(glm::mat4_cast(rotation)).max;
    return {center - core - radius, center + core + radius};
}

Shape Shape::PlacedBy(const Mat4& matrix, Quat matrixRotation) const
{
    const Vec3 scale(glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2]));
    // A scale of (1, 2, 1) makes a capsule of radius 0.5 one of radius 1, but stretches a box
    // along y only.
    const float largest = std::max({scale.x, scale.y, scale.z});
    return {Vec3(matrix * Vec4(center, 1)), matrixRotation * rotation, halfCore * (IsBox() ? scale : Vec3(largest)),
            radius * largest};
}

std::optional<Shape::Surface> Shape::Cast(const Ray& ray) const
{
    const Quat toLocal = glm::conjugate(rotation);
    const Ray local{toLocal * (ray.origin - center), toLocal * ray.direction};
    const float distance = IsBox() ? EnterBox(local, halfCore) : EnterCapsule(local, halfCore, radius);
    if (distance == Never)
        return std::nullopt;

    const Vec3 point = local.At(distance);
    const Vec3 normal =
        IsBox() ? NearestFace(point, halfCore) : Normalized(point - glm::clamp(point, -halfCore, halfCore));
    return Surface{ray.At(distance), rotation * normal, distance};
}

Shape::Surface Shape::NearestTo(const Shape& round) const
{
    const Quat toLocal = glm::conjugate(rotation);
    const Vec3 middle = toLocal * (round.center - center);
    const Vec3 halfLine = toLocal * (round.rotation * round.halfCore);
    const Vec3 theirs = NearestOnLine(middle - halfLine, middle + halfLine, halfCore);

    Vec3 ours = glm::clamp(theirs, -halfCore, halfCore);
    Vec3 normal = Normalized(theirs - ours);
    if (normal == Vec3(0))
    {
        // The line runs through the core, so no direction leads out of it: take the nearest face
        // of a box, or a fixed side of a capsule. mix moves only the coordinate along that normal.
        normal = IsBox() ? NearestFace(theirs, halfCore) : Axis::Right;
        ours = glm::mix(ours, normal * halfCore, glm::abs(normal));
    }
    ours += normal * radius;
    return {center + rotation * ours, rotation * normal, glm::dot(theirs - ours, normal) - round.radius};
}

bool Shape::Overlaps(const Shape& other) const
{
    if (IsBox() && other.IsBox())
        return BoxesOverlap(*this, other);
    return (other.IsBox() ? other.NearestTo(*this) : NearestTo(other)).distance < -TouchDepth;
}

}
