#include "scenes/hud/HudScene.h"

void BuildHudScene(Node&) {}
