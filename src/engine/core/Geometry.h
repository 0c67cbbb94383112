/*
 * Boxes and rectangles are pairs of corners, tested and combined one axis at a time with clamp,
 * min and max. Nothing here puts the corners in order, so callers must give min no greater than
 * max.
 */
#pragma once

#include "engine/core/Math.h"

namespace engine
{

struct Ray
{
    Vec3 origin;
    Vec3 direction = Axis::Forward;

    // `distance` counts lengths of `direction`, so it is a true distance only when that has length
    // one.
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
    // Boxes that merely touch count: 0..2 against 2..5 clamps 0 to 2, which lies in 0..2.
    // Rect::Overlaps excludes touching.
    bool Intersects(const Bounds& other) const { return Contains(glm::clamp(min, other.min, other.max)); }
    Bounds Including(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }

    /// The smallest box that holds this one once `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const
    {
        // Absolute values, because negative entries would cancel extents. A quarter turn about z
        // makes size (4, 2, 1) into (2, 4, 1).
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
    // Raising the upper bound to min gives clamp a valid range even for an inverted rectangle.
    bool Contains(Vec2 point) const { return glm::clamp(point, min, glm::max(min, max)) == point; }
    bool Overlaps(const Rect& o) const
    {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    Rect Including(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    // Rectangles that do not meet give an inverted one: 0..2 within 5..8 is 5..2, with a negative
    // Size.
    Rect Within(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Grown(float margin) const { return {min - margin, max + margin}; }
    Rect Moved(Vec2 offset) const { return {min + offset, max + offset}; }
    bool operator==(const Rect&) const = default;

    /// The smallest rectangle that holds this one, seen along z, once `matrix` has moved it.
    Rect Transformed(const Mat4& matrix) const
    {
        const Vec2 center(matrix * Vec4(Center(), 0, 1));
        const Vec2 half = glm::mat2(glm::abs(Vec2(matrix[0])), glm::abs(Vec2(matrix[1]))) * Size() * 0.5f;
        return {center - half, center + half};
    }
};

}
