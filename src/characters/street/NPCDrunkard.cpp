/*
 * Sends the drunkard from one random trash container to the next until he has been knocked down
 * and has stood up again, after which he walks off and is removed. The role starts itself again
 * when its states run out, and the queue built then depends on whether he has calmed down.
 */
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
    Subscribe();
}

void NPCDrunkard::CalmDown()
{
    // Sets the flag and tests its old value in one go, so a repeated call does nothing. The flag
    // takes effect when the next queue is built.
    if (std::exchange(_calmedDown, true))
        return;
    _ragdollController->OnStandUpCompleated.Unsubscribe(this);
}

Task<> NPCDrunkard::Subscribe()
{
    // The ragdoll may not be in the tree yet, so it is looked for once per frame.
    while (!(_ragdollController = NpcStateMachine->node->GetInTree<RagdollController>()))
        co_await NextFrame();
    _ragdollController->OnStandUpCompleated.Subscribe(this, &NPCDrunkard::CalmDown);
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
