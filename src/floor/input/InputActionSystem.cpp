/*
 * Keeps its node across scene loads, enables the shared actions and reports ready one frame later.
 */
#include "floor/input/InputActionSystem.h"

#include "engine/scene/Scenes.h"

Task<> InputActionSystem::Initialize()
{
    Scenes::KeepAcrossLoads(*node);
    inputActions.Enable();
    co_await NextFrame();
    IsInited = true;
}
