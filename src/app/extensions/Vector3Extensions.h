#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace Vector3Extensions
{

struct Components
{
    std::optional<float> x, y, z;
};

/// A copy with some components replaced: With(position, {.y = 0}).
inline engine::Vec3 With(engine::Vec3 vector, Components replaced)
{
    return {replaced.x.value_or(vector.x), replaced.y.value_or(vector.y), replaced.z.value_or(vector.z)};
}

}
