#pragma once

#include "scenes/hud/HudDisplays.h"

/// What lies over the main screen for a while. Each is a root object of the scene.
namespace hud
{

void AddPriceSetter(Node& root);
void AddMovePanel(Node& root);
void AddLevelUpWindow(Node& root);
void AddRewardParticles(Node& root, const MainScreen& screen);
void AddCurtain(Node& root);

}
