#pragma once

#include <chrono>
#include <cstdint>

/// The clocks of a run. They move only when the Application steps.
namespace engine::Time
{

/// Scaled seconds since the last frame; inside a physics step, the length of that step.
float Delta();
float RealDelta();
/// Scaled seconds since the run began.
double Now();
/// Unscaled seconds since the run began.
double RealNow();
/// The calendar time.
std::chrono::system_clock::time_point UtcNow();
std::int64_t FrameCount();

float Scale();
/// Takes effect with the next frame.
void SetScale(float scale);

/// Scaled seconds per physics step.
float PhysicsStep();
void SetPhysicsStep(float seconds);
/// How far this frame lies between the last physics step and the next, in 0..1.
float PhysicsBlend();

namespace detail
{
void Start(std::chrono::system_clock::time_point calendar);
void BeginFrame(double realSeconds);
/// Begins the next physics step of this frame; false when none is left.
bool NextPhysicsStep();
}

}
