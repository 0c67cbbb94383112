#include "characters/street/NPCDrunkard.h"

#include "characters/ragdoll/RagdollController.h"
#include "characters/states/DestroySelftState.h"
#include "characters/states/WalkToDestinationState.h"
#include "characters/way_points/AILocationWayPoints.h"
#include "floor/trash/TrashController.h"

namespace StateMachine::NPC
{

NPCDrunkard::NPCDrunkard(NPCStateMachine& npcStateMachine, engine::Animator& animator, AIPoint& startWayPoint)
    : NpcBehaviour(npcStateMachine, animator, startWayPoint)
{
    npcStateMachine.OnAllStatesCompleted.Subscribe(this, [this] { PlayBehaviour(); });
    PlayBehaviour();
    if (const auto ragdoll = npcStateMachine.node->GetInTree<RagdollController>())
        ragdoll->OnStandUpCompleated.Subscribe(this, &NPCDrunkard::CalmDown);
}

StateQueue NPCDrunkard::CreateQueueStateMachine()
{
    if (!_calmedDown)
    {
        const Vec3 spot = TrashController::Instance().GetRandomTrashContainer().node->Position();
        return {std::make_shared<WalkToDestinationState>(Motion(), spot)};
    }
    const Vec3 end = AILocationWayPoints::Instance().GetRandomPositionPoint(AIPoint::WayPointType::StartEndCharacters);
    return {std::make_shared<WalkToDestinationState>(Motion(), end),
            std::make_shared<DestroySelftState>(*NpcStateMachine)};
}

}
