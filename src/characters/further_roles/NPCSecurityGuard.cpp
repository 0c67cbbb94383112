/*
 * Runs a guard in a repeating round of two states: one searches the scene's avatars for a Drunker,
 * the other walks up to it and plays the hit animation. They share the target through
 * TargetTransform. When both have ended, OnAllStatesCompleted starts the next round.
 */
#include "characters/further_roles/NPCSecurityGuard.h"

#include "characters/avatars/CharacterAvatar.h"
#include "characters/framework/NpcState.h"
#include "characters/motion/NavMeshAgentController.h"
#include "engine/scene/Scenes.h"

namespace StateMachine::NPC
{

namespace
{

class IdleHomelessPeopleState : public NpcState
{
public:
    explicit IdleHomelessPeopleState(NPCSecurityGuard& guard) : _npcSecurityGuard(guard) {}

private:
    static Ref<CharacterAvatar> GetDrunketCharacter()
    {
        for (const Ref<CharacterAvatar>& avatar : Scenes::FindAll<CharacterAvatar>())
            if (avatar->AvatarType() == AvatarType::Drunker)
                return avatar;
        return nullptr;
    }

    Task<> Run() override
    {
        Ref<CharacterAvatar> drunkard;
        // The first search comes before any wait, so with a drunkard already there the guard sets
        // off at once; otherwise it looks again each second.
        while (!(drunkard = GetDrunketCharacter()))
            co_await Seconds(1);
        _npcSecurityGuard.TargetTransform = drunkard->node;
        Exit();
    }

    NPCSecurityGuard& _npcSecurityGuard;
};

class HitTargetState : public NpcState
{
public:
    explicit HitTargetState(NPCSecurityGuard& guard) : _npcSecurityGuard(guard) {}

private:
    static constexpr const char* _hitAnimation = "Hit";

    Task<> Run() override
    {
        const Ref<Node> target = _npcSecurityGuard.TargetTransform;
        // The walk goes to where the target stood at its start; LookAt below reads the position
        // afresh.
        co_await _npcSecurityGuard.Motion().WalkTo(target->Position(), 0.2f);
        // The node may have been destroyed during the walk, and LookAt needs its position. Ending
        // here leads to a new search.
        if (!target)
            co_return Exit();
        co_await _npcSecurityGuard.Motion().LookAt(target->Position());

        Animator& animator = *_npcSecurityGuard.Animator;
        const auto isHitting = [&animator] { return animator.CurrentState() == _hitAnimation; };
        animator.SetTrigger(_hitAnimation);
        // The trigger need not take effect at once, and until it does NormalizedTime would belong
        // to the former animation.
        co_await WaitUntil(isHitting);
        // Also ends when another animation takes over, so an interrupted swing does not hold the
        // guard up.
        co_await WaitWhile([&] { return isHitting() && animator.NormalizedTime() < 1; });
        Exit();
    }

    NPCSecurityGuard& _npcSecurityGuard;
};

}

NPCSecurityGuard::NPCSecurityGuard(NPCStateMachine& npcStateMachine, engine::Animator& animator, AIPoint& startWayPoint)
    : NpcBehaviour(npcStateMachine, animator, startWayPoint)
{
    npcStateMachine.OnAllStatesCompleted.Subscribe(this, [this] { PlayBehaviour(); });
    PlayBehaviour();
    SetIndicatorSprite(IndicatorType::SecurityGuard);
}

StateQueue NPCSecurityGuard::CreateQueueStateMachine()
{
    return {std::make_shared<IdleHomelessPeopleState>(*this), std::make_shared<HitTargetState>(*this)};
}

}
