#pragma once

#include "engine/Engine.h"

namespace hud
{

/// Under the clock and its button, and unseen until somebody has a quest's progress to report.
void AddQuestToast(Node& root);

}
