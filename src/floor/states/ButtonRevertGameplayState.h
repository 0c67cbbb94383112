#pragma once

#include "engine/Engine.h"

class GameplayStateMachine;

/// Makes the button on its node return to the previous gameplay mode.
class ButtonRevertGameplayState : public Behaviour
{
public:
    void Construct(GameplayStateMachine& gameplayStateMachine);
    void OnButtonClicked();

private:
    void OnCreate() override;

    Ref<GameplayStateMachine> _gameplayStateMachine;
};
