#pragma once

#include "engine/core/Math.h"

#include <vector>

/// Where the sound of this run goes. Until one of the two is opened the game runs silently, and clips still end on
/// time.
namespace engine::Audio
{

/// Plays through the system's sound device. With none, logs a warning and returns false.
bool OpenDevice();

constexpr int LoopbackRate = 44100;
/// Mixes into memory instead, for Record.
bool OpenLoopback();
/// The next stretch of the loopback mix, as left and right samples.
std::vector<Vec2> Record(float seconds);

}
