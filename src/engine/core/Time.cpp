/*
 * Keeps the game's scaled clock, the real clock and the backlog of time that physics has yet to
 * simulate, in state kept per run. `BeginFrame` comes first in a frame and adds to all three;
 * `NextPhysicsStep` is then called until it returns false, and each true takes one step off the
 * backlog. The getters only read what these two left behind.
 */
#include "engine/core/Time.h"

#include "engine/core/RunLocal.h"

#include <algorithm>

namespace engine::Time
{
namespace
{

/// After a hitch the game slows down rather than jumps.
constexpr double LongestFrame = 0.1;
constexpr float ShortestPhysicsStep = 0.001f;

struct Clock
{
    std::chrono::system_clock::time_point calendarAtStart;
    double now = 0;
    double realNow = 0;
    double unsimulated = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    float physicsStep = 0.02f;
    bool inPhysicsStep = false;
    std::int64_t frameCount = 0;
};

RunLocal<Clock> clock;

}

float Delta()
{
    return clock->inPhysicsStep ? clock->physicsStep : clock->delta;
}

float RealDelta()
{
    return clock->realDelta;
}

double Now()
{
    return clock->now;
}

double RealNow()
{
    return clock->realNow;
}

std::chrono::system_clock::time_point UtcNow()
{
    using namespace std::chrono;
    // Built from the start time plus real time, so it follows the run's own clock and not the
    // system's.
    return clock->calendarAtStart + duration_cast<system_clock::duration>(duration<double>(clock->realNow));
}

std::int64_t FrameCount()
{
    return clock->frameCount;
}

float Scale()
{
    return clock->scale;
}

void SetScale(float scale)
{
    clock->scale = std::max(scale, 0.0f);
}

float PhysicsStep()
{
    return clock->physicsStep;
}

void SetPhysicsStep(float seconds)
{
    // The lower bound keeps the division in `PhysicsBlend` away from zero and lets the backlog run
    // out.
    clock->physicsStep = std::max(seconds, ShortestPhysicsStep);
}

float PhysicsBlend()
{
    // The backlog can exceed one step when the step was shortened after the last drain, hence the
    // cap.
    return std::min(static_cast<float>(clock->unsimulated / clock->physicsStep), 1.0f);
}

void detail::Start(std::chrono::system_clock::time_point calendar)
{
    clock->calendarAtStart = calendar;
}

void detail::BeginFrame(double realSeconds)
{
    // A real frame of 0.25 s at scale 1 moves `now` by 0.1 but `realNow` by 0.25; physics then
    // gets five steps of 0.02.
    const double scaled = std::min(realSeconds, LongestFrame) * clock->scale;
    clock->realDelta = static_cast<float>(realSeconds);
    clock->realNow += realSeconds;
    clock->delta = static_cast<float>(scaled);
    clock->now += scaled;
    clock->unsimulated += scaled;
    ++clock->frameCount;
}

bool detail::NextPhysicsStep()
{
    // With a delta of 0 no step runs, even if the backlog would cover one. The final false also
    // switches `Delta` back to the frame's length.
    clock->inPhysicsStep = clock->delta > 0 && clock->unsimulated >= clock->physicsStep;
    if (clock->inPhysicsStep)
        clock->unsimulated -= clock->physicsStep;
    return clock->inPhysicsStep;
}

}
