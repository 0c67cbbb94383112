#pragma once

#include "app/Namespaces.h"
#include "app/state/IState.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"

namespace StateMachine::NPC::States
{

/// Has a character vomit if the trash controller's draw says so, and else ends at once.
class PukeState : public Object, public IState, public IStateCallback
{
public:
    static constexpr const char* AnimationKeyVomit = "Vomit";
    static constexpr const char* AnimationKeySittingEat = "Eating";

    PukeState(float pukeTime, Animator& characterAnimator, Behaviour& coroutineRunner)
        : _pukeTime(pukeTime), _characterAnimator(characterAnimator), _coroutineRunner(coroutineRunner)
    {
    }

    void Enter() override;
    void Exit() override;

private:
    float _pukeTime;
    Ref<Animator> _characterAnimator;
    Ref<Behaviour> _coroutineRunner;
};

}
