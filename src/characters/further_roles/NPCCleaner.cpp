/*
 * Runs a cleaner in a repeating round of two states: one looks for dirt, the other walks to it and
 * sweeps it up. The first passes the target on through SetCleanableTarget, which also subscribes
 * to the target's OnCleaned. Either that event or the end of the queue starts a new round.
 */
#include "characters/further_roles/NPCCleaner.h"

#include "app/config/GameConfig.h"
#include "characters/avatars/CharacterAvatar.h"
#include "characters/framework/NpcState.h"
#include "characters/motion/NavMeshAgentController.h"
#include "floor/trash/TrashController.h"

namespace StateMachine::NPC
{

namespace
{

class IdleTrashState : public NpcState
{
public:
    explicit IdleTrashState(NPCCleaner& cleaner) : _cleaner(cleaner) {}

private:
    static Ref<ICleanable> FindDirt()
    {
        const TrashController& trash = TrashController::Instance();
        if (const Ref<Trash> bag = trash.GetTrash())
            return bag;
        return trash.GetSplatter();
    }

    Task<> Run() override
    {
        Log::Info("TEST: -1 Начинаем ждать мусор");
        Ref<ICleanable> target;
        while (!target)
        {
            target = FindDirt();
            // The wait follows a successful search too, so the cleaner sets out a second after the
            // find.
            co_await RealSeconds(1);
        }
        _cleaner.SetCleanableTarget(target);
        // The target has to be set before this: Exit can start the next state within the call, and
        // that one reads CleanableTarget at once.
        Exit();
    }

    NPCCleaner& _cleaner;
};

class RemoveTrashState : public NpcState
{
public:
    RemoveTrashState(NPCCleaner& cleaner, GameConfig& gameConfig) : _cleaner(cleaner), _gameConfig(gameConfig) {}

    /// Also when somebody else was quicker: the walk or the sweeping ends there and then.
    void Exit() override
    {
        // Without this the agent would walk on after the state has been left.
        _cleaner.Motion().Agent->ResetPath();
        _cleaner.NpcIndicator->DisableBar();
        _cleaner.Animator->SetBool(_cleanAnimation, false);
        NpcState::Exit();
    }

private:
    static constexpr const char* _cleanAnimation = "Clean";

    Task<> Run() override
    {
        const Ref<ICleanable> target = _cleaner.CleanableTarget;
        const Vec3 place = target->Transform()->Position();
        co_await _cleaner.Motion().WalkTo(place, 0.6f);
        co_await _cleaner.Motion().LookAt(place);

        _cleaner.Animator->SetBool(_cleanAnimation, true);
        target->OnStartCleanUp();
        const float duration = _gameConfig.DataSO().NpcStaffCleanSpeed;
        // With a duration of 2 and frames of 0.5 seconds, the bar shows 0.25, 0.5, 0.75 and 1. A
        // duration of 0 skips the loop and with it the division.
        for (float elapsed = 0; elapsed < duration; co_await NextFrame())
        {
            elapsed += Time::Delta();
            _cleaner.NpcIndicator->SetBarValue(elapsed / duration);
        }
        _cleaner.NpcIndicator->DisableBar();
        _cleaner.Animator->SetBool(_cleanAnimation, false);
        target->OnEndCleanUp(); // The role hears of it, and starts afresh.
        Exit();
    }

    NPCCleaner& _cleaner;
    GameConfig& _gameConfig;
};

}

NPCCleaner::NPCCleaner(NPCStateMachine& npcStateMachine, engine::Animator& animator, AIPoint& startWayPoint,
                       GameConfig& gameConfig)
    : NpcBehaviour(npcStateMachine, animator, startWayPoint),
      NpcIndicator(Container().NpcIndicator),
      _gameConfig(gameConfig)
{
    // PlayBehaviour queues new states, so the round goes on without end.
    npcStateMachine.OnAllStatesCompleted.Subscribe(this, [this] { PlayBehaviour(); });
    PlayBehaviour();
    SetIndicatorSprite(IndicatorType::Cleaner);
}

void NPCCleaner::SetCleanableTarget(Ref<ICleanable> cleanable)
{
    // Otherwise the cleaning of the former target would still break off the work on the new one.
    _untilCleaned.Cancel();
    CleanableTarget = cleanable;
    _untilCleaned = cleanable->OnCleaned.Subscribe(this, [this] { PlayBehaviour(); });
}

StateQueue NPCCleaner::CreateQueueStateMachine()
{
    // The order matters, as the second state relies on the target that the first one sets. Both
    // are made anew, so no task is carried over from the last round.
    return {std::make_shared<IdleTrashState>(*this), std::make_shared<RemoveTrashState>(*this, _gameConfig)};
}

}
