#pragma once

#include "app/Namespaces.h"
#include "characters/framework/NpcBehaviour.h"
#include "floor/trash/ICleanable.h"

class GameConfig;
class NpcIndicator;

namespace StateMachine::NPC
{

/// Removes bags, and then stains, for as long as there are any.
class NPCCleaner : public NpcBehaviour
{
public:
    NPCCleaner(NPCStateMachine& npcStateMachine, engine::Animator& animator, AIPoint& startWayPoint,
               GameConfig& gameConfig);

    /// The cleaner starts afresh when it is gone, whoever removes it.
    void SetCleanableTarget(Ref<ICleanable> cleanable);

    Ref<ICleanable> CleanableTarget;
    Ref<::NpcIndicator> NpcIndicator;

private:
    StateQueue CreateQueueStateMachine() override;

    GameConfig& _gameConfig;
    Subscription _untilCleaned;
};

}
