/*
 * Lets fmt print a 3-vector with two decimals; the base only supplies `parse`, so a width in the
 * placeholder changes nothing.
 */
#pragma once

#include "engine/core/Math.h"

#include <fmt/format.h>

/// A 3-vector's text form: "(0.30, 0.60, 0.10)".
template <>
struct fmt::formatter<engine::Vec3> : fmt::formatter<std::string_view>
{
    auto format(const engine::Vec3& vector, format_context& context) const
    {
        return fmt::format_to(context.out(), "({:.2f}, {:.2f}, {:.2f})", vector.x, vector.y, vector.z);
    }
};
