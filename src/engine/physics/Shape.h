#pragma once

#include "engine/core/Geometry.h"

#include <optional>

namespace engine
{

/// A box, sphere or capsule: everything within `radius` of a box-shaped core.
/// A box has no radius; the core of a capsule is a line along y, that of a sphere a point.
struct Shape
{
    Vec3 center;
    Quat rotation = NoRotation;
    Vec3 halfCore;
    float radius = 0;

    /// A place on the surface, and how far something is from it: negative when it has sunk in.
    struct Surface
    {
        Vec3 point;
        Vec3 normal;
        float distance = 0;
    };

    static Shape Box(Vec3 size, Vec3 center) { return {.center = center, .halfCore = glm::abs(size) * 0.5f}; }

    bool operator==(const Shape&) const = default;
    bool IsBox() const { return radius == 0; }
    Vec3 HalfSize() const { return halfCore + radius; }
    Bounds WorldBounds() const;
    /// A shape given in a node's own space, in the world. Round shapes stay round: they take the largest scale.
    Shape PlacedBy(const Mat4& matrix, Quat matrixRotation) const;

    /// Where a ray of unit direction enters. Nothing when it misses or starts inside.
    std::optional<Surface> Cast(const Ray& ray) const;
    /// The place on this shape that is nearest to a sphere or capsule.
    Surface NearestTo(const Shape& round) const;
    /// Shapes that only touch do not overlap.
    bool Overlaps(const Shape& other) const;
};

}
