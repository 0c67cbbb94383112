#pragma once

#include "engine/Engine.h"

namespace playtest::velmora
{

struct RackSpot
{
    Vec3 position;
    /// At 0 the shelves face the back wall, at 180 the door.
    float yaw = 180;
};

/// Room for 31 racks of any kind, in rows with aisles between them. Those in view from the door come first.
inline std::vector<RackSpot> HallPlan()
{
    std::vector<RackSpot> spots;
    const std::pair<float, float> rows[] = {{7, 180}, {10.5f, 180}, {7.95f, 0}, {4.95f, 0}, {4, 180}};
    for (const auto& [z, yaw] : rows)
        for (const float x : {-2.0f, 2.0f, -4.0f, 4.0f, -6.0f, 6.0f})
            spots.push_back({{x, 0, z}, yaw});
    spots.push_back({{0, 0, 10.5f}});
    return spots;
}

}
