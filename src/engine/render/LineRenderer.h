#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/detail/Listed.h"

namespace engine
{

/// While enabled, draws a line through points of the world.
class LineRenderer final : public detail::Listed<LineRenderer>
{
public:
    std::vector<Vec3> points;
    /// In metres.
    float width = 0.1f;
    Color color;
    /// Lies level, just above its points, as a path on the floor does; otherwise it faces the camera.
    bool level = false;
    /// Above 0, the line is a row of dots this far apart that travel towards its end.
    float dotSpacing = 0;
};

}
