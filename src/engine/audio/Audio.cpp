/*
 * Forwards the choice of output, and recording from it, to the one Speaker of the run.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/detail/Speaker.h"
#include "engine/core/Log.h"

namespace engine::Audio
{

bool OpenDevice()
{
    if (detail::Speaker::Get().OpenDevice())
        return true;
    Log::Warning("There is no sound device: the game runs silently");
    return false;
}

bool OpenLoopback()
{
    return detail::Speaker::Get().OpenLoopback(LoopbackRate);
}

std::vector<Vec2> Record(float seconds)
{
    // The count is cut to whole samples: 0.5 seconds give 22050 pairs.
    std::vector<Vec2> samples(size_t(seconds * LoopbackRate));
    detail::Speaker::Get().Record(samples);
    return samples;
}

}
