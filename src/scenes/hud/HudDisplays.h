#pragma once

#include "scenes/kit/GameKit.h"

namespace hud
{

/// What the other parts of the scene need of the main screen.
struct MainScreen
{
    /// Where rewards fly to.
    Ref<Widget> softBalance, hardBalance, level;
};

/// What the player sees while no window is open: the controls, the store's values and the buttons to the windows.
MainScreen AddMainScreen(kit::Slot screens);

}
