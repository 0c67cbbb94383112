/*
 * Runs a character's states one after another. PlayStatesQueue replaces the queue and starts its
 * first state; when a state reports its end, OnStateExit starts the next or, with none left,
 * raises OnAllStatesCompleted. SetState goes past the queue, whose remainder follows once that
 * state ends.
 */
#include "characters/framework/NPCStateMachine.h"

#include "characters/avatars/CharacterAvatar.h"
#include "characters/motion/NavMeshAgentController.h"

namespace StateMachine::NPC
{

NavMeshAgentController& NPCStateMachine::NavMeshAgentController()
{
    if (!_navMeshAgentController)
        _navMeshAgentController = node->Require<::NavMeshAgentController>();
    return *_navMeshAgentController;
}

CharacterAvatar& NPCStateMachine::CharacterAvatar()
{
    if (!_characterAvatar)
        _characterAvatar = node->Require<::CharacterAvatar>();
    return *_characterAvatar;
}

void NPCStateMachine::PlayStatesQueue(StateQueue statesQueue)
{
    _statesQueue = std::move(statesQueue);
    NextState();
}

void NPCStateMachine::NextState()
{
    if (_statesQueue.empty())
        return _stateMachine.RemoveCurrentState();
    StatePtr next = std::move(_statesQueue.front());
    _statesQueue.pop_front();
    SetState(std::move(next));
}

void NPCStateMachine::SetState(StatePtr state)
{
    if (!state)
        throw InvalidOperation("state");
    OnStateChanged(state);
    _stateMachine.ChangeState(std::move(state), [this] { OnStateExit(); });
}

void NPCStateMachine::OnStateExit()
{
    // Comes before the event, because a listener may start a new programme there and then, and a
    // later removal would hit its first state.
    _stateMachine.RemoveCurrentState();
    if (_statesQueue.empty())
        OnAllStatesCompleted();
    else
        NextState();
}

void NPCStateMachine::ResetState()
{
    // The copied pointer keeps the state alive even if Enter leads to its replacement.
    if (const StatePtr state = GetState())
        state->Enter();
}

}
