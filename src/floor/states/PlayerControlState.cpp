/*
 * Switches the player and the on-screen controls together, and retargets the camera on entry. Both
 * events fire first, so their handlers run before this state has changed anything.
 */
#include "floor/states/PlayerControlState.h"

#include "floor/camera/CameraFollow.h"
#include "floor/input/PlayerControlInput.h"
#include "floor/player/Player.h"
#include "ui/widgets/UIFadeController.h"

void PlayerControlState::Enter()
{
    (*OnEnter)();
    _player->SetActive(true);
    CameraFollow::SetTarget(_cameraHandler);
    ShowControls(true);
}

void PlayerControlState::Exit()
{
    (*OnExit)();
    _player->SetActive(false);
    ShowControls(false);
}

void PlayerControlState::ShowControls(bool shown) const
{
    _playerControlInput->node->Require<UIFadeController>().SetActive(shown);
}
