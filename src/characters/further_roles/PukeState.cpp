/*
 * Makes a character vomit, with sound and animation, and reports the end after _pukeTime. If the
 * trash controller's function is unset or says no, it reports the end at once.
 */
#include "characters/further_roles/PukeState.h"

#include "app/audio/AudioController.h"
#include "app/audio/AudioDataConfig.h"
#include "engine/tasks/Timers.h"
#include "floor/trash/TrashController.h"

namespace StateMachine::NPC::States
{

void PukeState::Enter()
{
    const auto& canVomit = *TrashController::CanVomitFunc;
    if (!canVomit || !canVomit())
        return OnStateExit();

    AudioController::CreateSoundBuilder()
        .WithVolume(0.65f)
        .WithPosition(_characterAnimator->node->Position())
        .Play(AudioDataConfig::Instance().puke, SoundConfiguration::Effect3D);
    _characterAnimator->SetTrigger(AnimationKeyVomit);
    After(_coroutineRunner, _pukeTime, [state = Ref(this)] {
        // The timer runs on _coroutineRunner, not on this state, which may be gone when it fires.
        if (!state)
            return;
        state->_characterAnimator->SetBool(AnimationKeySittingEat, false);
        state->OnStateExit();
    });
}

void PukeState::Exit()
{
    OnStateExit();
}

}
