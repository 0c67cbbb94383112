#include "floor/states/ButtonRevertGameplayState.h"

#include "app/audio/AudioController.h"
#include "app/audio/AudioDataConfig.h"
#include "engine/widgets/controls/Button.h"
#include "floor/states/GameplayStateMachine.h"

void ButtonRevertGameplayState::Construct(GameplayStateMachine& gameplayStateMachine)
{
    _gameplayStateMachine = gameplayStateMachine;
}

void ButtonRevertGameplayState::OnCreate()
{
    // Not only while active: an earlier handler of the same click may have hidden the window already.
    node->Require<Button>().OnClick.Subscribe(this, [this] {
        if (IsEnabled())
            OnButtonClicked();
    });
}

void ButtonRevertGameplayState::OnButtonClicked()
{
    AudioController::CreateSoundBuilder().WithRandomPitch().Play(AudioDataConfig::Instance().buttonSound);
    _gameplayStateMachine->RevertToPreviousState();
}
