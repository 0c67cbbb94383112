/*
 * Entering shows the mini-game's object, retargets the camera and switches the UI before the enter
 * callback runs; leaving reverses the object and the UI but sets no camera target.
 */
#include "floor/states/MiniGameState.h"

#include "floor/camera/CameraFollow.h"
#include "ui/windows/UIStateMachine.h"

void MiniGameState::Enter()
{
    Log::Info("Запуск мини-игры!");
    if (_activeObject)
        _activeObject->SetActive(true);
    CameraFollow::SetTarget(_cameraHandler);
    _uiStateMachine->SetNewState("UIHideHud");
    if (_onEnter)
        _onEnter();
}

void MiniGameState::Exit()
{
    Log::Info("Завершение мини-игры.");
    if (_activeObject)
        _activeObject->SetActive(false);
    _uiStateMachine->SetNewState("UIHudState");
    if (_onExit)
        _onExit();
}
