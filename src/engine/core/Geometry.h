#pragma once

#include "engine/core/Math.h"

namespace engine
{

struct Ray
{
    Vec3 origin;
    Vec3 direction = Axis::Forward;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// A box along the axes.
struct Bounds
{
    Vec3 min;
    Vec3 max;

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    bool Contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }
    bool Intersects(const Bounds& other) const { return Contains(glm::clamp(min, other.min, other.max)); }
    Bounds Including(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

    /// The smallest box that holds this one once `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const
    {
        const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
        return Around(Vec3(matrix * Vec4(Center(), 1)), reach * Size());
    }
};

struct Rect
{
    Vec2 min;
    Vec2 max;

    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    bool Contains(Vec2 point) const { return glm::clamp(point, min, glm::max(min, max)) == point; }
    bool operator==(const Rect&) const = default;
};

}
