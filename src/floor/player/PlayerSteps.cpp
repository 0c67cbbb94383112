/*
 * Wears a distance down while the player walks on the ground, and raises OnStep each time it is
 * used up.
 */
#include "floor/player/PlayerSteps.h"

#include "floor/player/PlayerMove.h"

void PlayerSteps::Init(PlayerMove& playerMove)
{
    _playerMove = playerMove;
}

void PlayerSteps::Run()
{
    if (_playerMove->IsWalkOnGround())
        _dist -=
            _playerMove->MoveSpeed * Time::PhysicsStep() * PlayerControllerConfigurationSO::Instance().StepsSound.Speed;
    // The count starts at 0, so the first walking step already sounds, while standing still never
    // gets below 0.
    if (_dist >= 0)
        return;
    (*OnStep)(_currentStep);
    ResetStep();
}

void PlayerSteps::ResetStep()
{
    _dist = StepsDistance;
    _currentStep = _currentStep == Foot::Left ? Foot::Right : Foot::Left;
}
