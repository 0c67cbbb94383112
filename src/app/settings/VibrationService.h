#pragma once

#include "engine/tasks/Task.h"

namespace VibrationService
{
/// The player's switch; on at first.
bool& IsVibrationEnabled();
/// One short vibration: an intensity in 0..1 for so many seconds, skipped while the switch is off. The task ends a
/// frame later; nobody needs to wait for it.
engine::Task<> Vibrate(float intensity, float duration);
/// One vibration through the device's vibrator, then a frame. A vibrator that can take an amplitude gets one of
/// 1..255; another vibrates at its own strength. Where there is no vibrator, nothing happens. A refusal of the device
/// ends the task with its error.
engine::Task<> AndroidVibrate(float intensity, float duration);
}
