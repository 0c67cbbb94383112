#pragma once

#include "app/Namespaces.h"
#include "app/state/StateMachine.h"
#include "engine/Engine.h"

#include <deque>

class CharacterAvatar;
class NavMeshAgentController;

namespace StateMachine::NPC
{

using StateQueue = std::deque<StatePtr>;

/// A character. It runs the programme of its role: each state that ends by itself lets the next one start.
class NPCStateMachine : public Behaviour
{
public:
    void Init(std::shared_ptr<::NpcBehaviour> npcBehaviour) { _npcBehaviour = std::move(npcBehaviour); }
    const std::shared_ptr<::NpcBehaviour>& NpcBehaviour() const { return _npcBehaviour; }
    ::NavMeshAgentController& NavMeshAgentController();
    ::CharacterAvatar& CharacterAvatar();

    void PlayStatesQueue(StateQueue statesQueue);
    void NextState();
    /// Switches at once and leaves the queue as it is.
    void SetState(StatePtr state);
    const StatePtr& GetState() const { return _stateMachine.CurrentState(); }
    void RevertToPreviousState() { _stateMachine.RevertToPreviousState(); }
    void CompleteAllStates() { OnAllStatesCompleted(); }

    /// Enters the current state again without leaving it.
    void ResetState();

    Event<Ref<NPCStateMachine>> OnDestroyAction;
    Event<> OnAllStatesCompleted;
    /// With the state that is about to be set.
    Event<StatePtr> OnStateChanged;

private:
    void OnUpdate() override { _stateMachine.Update(); }
    void OnDestroy() override { OnDestroyAction(this); }
    void OnStateExit();

    Ref<::NavMeshAgentController> _navMeshAgentController;
    Ref<::CharacterAvatar> _characterAvatar;
    std::shared_ptr<::NpcBehaviour> _npcBehaviour;
    ::StateMachine::StateMachine _stateMachine;
    StateQueue _statesQueue;
};

}
