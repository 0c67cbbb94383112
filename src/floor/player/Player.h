#pragma once

#include "engine/Engine.h"

class GameplayStateMachine;
class PlayerControlInput;
class PlayerLook;
class PlayerMove;
class PlayerRef;

/// The root of the player. It takes control once the HUD's controls are there.
class Player : public Behaviour
{
public:
    void Construct(GameplayStateMachine& gameplayStateMachine, PlayerRef& playerRef);

    /// Lets the player walk and look, or holds them still.
    void SetActive(bool active);
    Ref<Node> GetCameraHandler() const { return cameraHandler; }

    Ref<PlayerMove> playerMove;
    Ref<PlayerLook> playerLook;
    /// The point of view in free control.
    Ref<Node> cameraHandler;
    /// Part of the HUD scene, which may be loaded after this one.
    Ref<PlayerControlInput> playerControlInput;

private:
    void OnStart() override { TakeControl(); }
    Task<> TakeControl();

    Ref<GameplayStateMachine> _gameplayStateMachine;
};
