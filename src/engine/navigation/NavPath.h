#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace engine
{

enum class PathStatus
{
    /// The path ends at the destination or, when that is off the mesh (a shelf), beside it.
    Complete,
    /// The destination is walled in; the path ends as near to it as one can get.
    Partial,
    /// There is no mesh at the start.
    Invalid
};

struct NavPath
{
    /// From the start to the end, both included.
    std::vector<Vec3> corners;
    PathStatus status = PathStatus::Invalid;
};

}
