#pragma once

namespace engine
{

/// What one frame sent to the graphics device, shadows and widgets included.
struct DrawStats
{
    int drawCalls = 0;
    int triangles = 0;
};

}
