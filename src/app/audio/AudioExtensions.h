#pragma once

#include "app/Namespaces.h"

#include <algorithm>
#include <cmath>

namespace AudioSystem
{

namespace AudioExtensions
{

/// A linear 0..1 volume in decibels; 0 gives -80.
inline float ToLogarithmicVolume(float sliderValue)
{
    return 20 * std::log10(std::max(sliderValue, 0.0001f));
}

/// Bends 0..1 so that a fade sounds even.
inline float ToLogarithmicFraction(float fraction)
{
    return std::log10(9 * fraction + 1);
}

}

}
