#pragma once

#include "engine/tasks/Task.h"

namespace VibrationService
{
/// The player's switch; on at first.
bool& IsVibrationEnabled();
/// One buzz of an intensity in 0..1, where the device can. The task ends a frame later.
engine::Task<> Vibrate(float intensity, float duration);
}
