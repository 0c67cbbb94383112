/*
 * Declares a state that keeps references to what it switches, while its two events belong to the
 * class and not to an instance.
 */
#pragma once

#include "app/state/IState.h"
#include "engine/Engine.h"

class Player;
class PlayerControlInput;

/// The player walks and looks freely.
class PlayerControlState : public IState
{
public:
    // Static, so one subscription also hears state objects that are created later.
    static inline RunLocal<Event<>> OnEnter;
    static inline RunLocal<Event<>> OnExit;

    PlayerControlState(Ref<Node> cameraHandler, Ref<Player> player, Ref<PlayerControlInput> playerControlInput)
        : _player(player), _cameraHandler(cameraHandler), _playerControlInput(playerControlInput)
    {
    }

    void Enter() override;
    void Exit() override;

private:
    void ShowControls(bool shown) const;

    Ref<Player> _player;
    Ref<Node> _cameraHandler;
    Ref<PlayerControlInput> _playerControlInput;
};
