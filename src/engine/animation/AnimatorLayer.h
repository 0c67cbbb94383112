#pragma once

#include <string>
#include <vector>

namespace engine
{

/// One thing an animator can show, and what makes it show.
struct AnimatorState
{
    /// A clip, and the value of the layer's speed at which it plays as it was made.
    struct Gait
    {
        std::string clip;
        float speed;
    };

    /// Also the name of its clip, unless `clip` or `gaits` says otherwise.
    std::string name;
    std::string clip;
    /// From standing (speed 0) upwards. They are blended in step, at the rate that keeps the feet from sliding.
    std::vector<Gait> gaits;

    /// Plays once when this trigger is set.
    std::string onTrigger;
    /// Loops while this flag is true. A state with neither condition loops whenever no other state applies.
    std::string whileFlag;

    float rate = 1;
    float fadeSeconds = 0.2f;
};

/// States of which one shows at a time. A later layer covers the earlier ones, except while none of its states
/// applies.
struct AnimatorLayer
{
    std::vector<AnimatorState> states;
    /// The layer moves these bones and all below them; every bone when empty.
    std::vector<std::string> bones;
    /// The float parameters that, taken as a vector, give the speed for gaits.
    std::vector<std::string> speedParameters;
    float weight = 1;
};

}
