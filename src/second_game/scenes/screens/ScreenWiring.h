#pragma once

#include "engine/Engine.h"
#include "second_game/game/AdvancedGameManager.h"
#include "second_game/people/MechanicSelectionManager.h"
#include "second_game/player/HeroPlayerScript.h"
#include "second_game/shop/InventoryManager.h"
#include "second_game/ui/GameCanvas.h"
#include "second_game/ui/Guide.h"
#include "second_game/world/DayNightManager.h"

namespace Quendal
{

class AdvancedGameManager;
class DayNightManager;
class GameCanvas;
class Guide;
class HeroPlayerScript;
class InventoryManager;
class MechanicSelectionManager;

/// What the screens of the gameplay scene show and call. No Instance is set yet while they are being built.
struct ScreenWiring
{
    GameCanvas& hud;
    MechanicSelectionManager& tools;
    AdvancedGameManager& game;
    InventoryManager& inventory;
    HeroPlayerScript& hero;
    DayNightManager& clock;
    Guide& guide;
    Node& town;
};

/// Which canvas lies on top of which.
namespace CanvasOrder
{
inline constexpr int Panels = 10;
inline constexpr int Purse = 20;
inline constexpr int Eyelids = 30;
}

}
