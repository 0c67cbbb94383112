#pragma once

namespace engine
{

enum class Ease
{
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InOutSine,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
    Default = OutQuad
};

/// Maps 0..1 to the eased progress, which starts at 0, ends at 1 and may overshoot in between.
float Eased(Ease ease, float t);

}
