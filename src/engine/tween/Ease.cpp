/*
 * Turns linear progress into eased progress with one formula per curve. OutQuad, OutCubic and
 * OutBack are their In curves turned round: 1 - f(1 - t).
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine
{
namespace
{

constexpr float Pi = std::numbers::pi_v<float>;

// Negative until t is about 0.63: at t = 0.5 it gives 0.25 * (1.351 - 1.702), about -0.088.
float InBack(float t)
{
    constexpr float Overshoot = 1.70158f;
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

/// Four parabolas, each bounce a quarter as high as the one before.
float OutBounce(float t)
{
    const float x = t * 2.75f;
    // Each arc is lowest at `middle`, at 1 - dip, and meets its neighbour at 1: for x = 2 both the
    // second and the third give 1.
    const auto arc = [x](float middle, float dip) { return (x - middle) * (x - middle) + 1 - dip; };
    if (x < 1)
        return arc(0, 1);
    if (x < 2)
        return arc(1.5f, 0.25f);
    return x < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

}

float Eased(Ease ease, float t)
{
    // Makes the ends exact; the elastic formula alone would give about 1.0005 at t = 1.
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;

    const float rest = 1 - t;
    switch (ease)
    {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - rest * rest;
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::OutCubic:
        return 1 - rest * rest * rest;
    case Ease::InOutSine:
        return (1 - std::cos(Pi * t)) / 2;
    case Ease::InBack:
        return InBack(t);
    case Ease::OutBack:
        return 1 - InBack(rest);
    case Ease::OutElastic:
        // The swing has a period of 0.3 and halves with every 0.1 of progress.
        return 1 - std::exp2(-10 * t) * std::cos(t * 2 * Pi / 0.3f);
    case Ease::OutBounce:
        return OutBounce(t);
    }
    return t;
}

}
