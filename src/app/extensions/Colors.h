/*
 * Takes colours by value, so the caller's colour stays unchanged and the result has to be used.
 * The new component is passed on without clamping.
 */
#pragma once

#include "engine/core/Color.h"

/// Copies of a colour with one component replaced.
namespace Extensions::Colors
{

constexpr engine::Color SetAlpha(engine::Color color, float value)
{
    return color.WithAlpha(value);
}

constexpr engine::Color SetR(engine::Color color, float value)
{
    return {value, color.g, color.b, color.a};
}

constexpr engine::Color SetG(engine::Color color, float value)
{
    return {color.r, value, color.b, color.a};
}

constexpr engine::Color SetB(engine::Color color, float value)
{
    return {color.r, color.g, value, color.a};
}

}
