#pragma once

#include "app/state/IState.h"
#include "engine/Engine.h"

class UIStateMachine;

/// The camera sits at a mini-game, such as the checkout. Everything but the state machine may be empty.
class MiniGameState : public IState
{
public:
    MiniGameState(Ref<Node> cameraHandler, Ref<UIStateMachine> stateMachine, Ref<Node> activeObject,
                  std::function<void()> onEnter, std::function<void()> onExit)
        : _activeObject(activeObject),
          _cameraHandler(cameraHandler),
          _onEnter(std::move(onEnter)),
          _onExit(std::move(onExit)),
          _uiStateMachine(stateMachine)
    {
    }

    void Enter() override;
    void Exit() override;

private:
    /// On for as long as the mini-game lasts.
    Ref<Node> _activeObject;
    Ref<Node> _cameraHandler;
    std::function<void()> _onEnter;
    std::function<void()> _onExit;
    Ref<UIStateMachine> _uiStateMachine;
};
