#pragma once

#include "playtest/harness/Hands.h"

/// The `sandbox` scenario tries the engine without a game. Each act builds its own set in a fresh run.
namespace playtest::sandbox
{

void PushCrateThroughTrigger(Playtest& test);
void WalkRoundObstacle(Playtest& test);
void DropRagdoll(Playtest& test);
/// A lit street with an outlined box and a walking figure, at each quality and by night.
void ShowPicture(Playtest& test);
/// Every widget, worked by touches.
void WorkWidgets(Playtest& test);

}
