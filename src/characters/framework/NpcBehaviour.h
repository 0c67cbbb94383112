#pragma once

#include "app/Namespaces.h"
#include "characters/avatars/IndicatorType.h"
#include "characters/framework/NPCStateMachine.h"

#include <map>
#include <typeindex>

class CharacterContainer;

namespace engine
{
class Animator;
}

namespace StateMachine::NPC
{

/// A character's role. Its constructor binds the states that it can be switched to, and then calls PlayBehaviour.
class NpcBehaviour : public Object
{
public:
    NpcBehaviour(NPCStateMachine& npcStateMachine, engine::Animator& animator, AIPoint& startWayPoint);

    /// Starts a fresh programme.
    void PlayBehaviour() { NpcStateMachine->PlayStatesQueue(CreateQueueStateMachine()); }

    template <class T>
    void BindState(std::shared_ptr<T> state)
    {
        _states[typeid(T)] = std::move(state);
    }

    /// Null when T was never bound.
    template <class T>
    std::shared_ptr<T> GetState() const
    {
        const auto bound = _states.find(typeid(T));
        return bound == _states.end() ? nullptr : std::static_pointer_cast<T>(bound->second);
    }

    template <class T>
    void SetState()
    {
        NpcStateMachine->SetState(GetState<T>());
    }

    void SetIndicatorSprite(IndicatorType indicatorType);
    NavMeshAgentController& Motion() const { return NpcStateMachine->NavMeshAgentController(); }
    CharacterContainer& Container() const;

    Ref<NPCStateMachine> NpcStateMachine;
    Ref<engine::Animator> Animator;
    Ref<AIPoint> StartWayPoint;

protected:
    virtual StateQueue CreateQueueStateMachine() = 0;

private:
    std::map<std::type_index, StatePtr> _states;
};

}
