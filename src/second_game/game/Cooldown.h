#pragma once

#include "engine/Engine.h"

namespace Quendal
{

/// True, and `lastTime` becomes now, when more than `seconds` of game time have passed since it.
inline bool TakeTurn(double& lastTime, double seconds)
{
    if (Time::Now() <= lastTime + seconds)
        return false;
    lastTime = Time::Now();
    return true;
}

}
