/*
 * Registers the player for others to find, then hands control over through the gameplay state
 * machine. The HUD's input may turn up later than the player, so the handover is a coroutine that
 * looks for it once a frame.
 */
#include "floor/player/Player.h"

#include "app/refs/PlayerRef.h"
#include "engine/scene/Scenes.h"
#include "floor/input/PlayerControlInput.h"
#include "floor/player/PlayerLook.h"
#include "floor/player/PlayerMove.h"
#include "floor/states/GameplayStateMachine.h"
#include "floor/states/PlayerControlState.h"

void Player::Construct(GameplayStateMachine& gameplayStateMachine, PlayerRef& playerRef)
{
    playerRef.SetValue(this);
    _gameplayStateMachine = gameplayStateMachine;
}

Task<> Player::TakeControl()
{
    while (!(playerControlInput = Scenes::FindFirst<PlayerControlInput>(Search::All)))
        co_await NextFrame();
    // Reached only with an input found, so the state is never built with a null one.
    _gameplayStateMachine->SetState(std::make_shared<PlayerControlState>(cameraHandler, this, playerControlInput));
}

void Player::SetActive(bool active)
{
    playerMove->SetEnabled(active);
    playerLook->SetEnabled(active);
}
