/*
 * Keeps one event for each phase of the frame, indexed by the phase's value.
 */
#include "engine/scene/Frame.h"

#include "engine/core/RunLocal.h"

#include <array>

namespace engine
{

const Event<>& Frame::On(Phase phase)
{
    static RunLocal<std::array<Event<>, static_cast<int>(Phase::Count)>> phases;
    return phases->at(static_cast<int>(phase));
}

}
