/*
 * Tests boxes against the six planes of a view-projection matrix.
 */
#pragma once

#include "engine/core/Geometry.h"

#include <array>

namespace engine::detail
{

/// The space that a camera sees.
class Frustum
{
public:
    explicit Frustum(const Mat4& viewProjection)
    {
        const Mat4 rows = glm::transpose(viewProjection);
        for (int axis = 0; axis < 3; ++axis)
        {
            // A clip-space point is inside when -w <= x <= w, hence row 3 plus or minus each axis
            // row.
            _planes[axis * 2] = rows[3] + rows[axis];
            _planes[axis * 2 + 1] = rows[3] - rows[axis];
        }
    }

    /// False only when the box lies wholly outside.
    bool MaySee(const Bounds& box) const
    {
        const Vec3 center = box.Center(), reach = box.Size() * 0.5f;
        // Only the sign counts, so the planes need no normalizing.
        return std::ranges::all_of(_planes, [&](const Vec4& plane) {
            return glm::dot(Vec3(plane), center) + plane.w + glm::dot(glm::abs(Vec3(plane)), reach) >= 0;
        });
    }

private:
    std::array<Vec4, 6> _planes;
};

}
