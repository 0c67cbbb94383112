#pragma once

#include "engine/core/Math.h"

namespace DegreesMath
{

/// Wraps an angle towards 0..360, by one turn at most.
inline float Clamp(float degree)
{
    if (degree < 0)
        degree += 360;
    return degree > 360 ? degree - 360 : degree;
}

/// The angles a tenth below and a tenth above `degree`.
inline engine::Vec2 GetRangeOfDegrees(float degree, [[maybe_unused]] float multiply)
{
    return {Clamp(degree - 0.1f * degree), Clamp(degree + 0.1f * degree)};
}

/// For a range whose x is the upper bound and whose y is the lower.
inline bool IsOutOfRange(engine::Vec2 range, float degree)
{
    return range.x < degree || range.y > degree;
}

}
