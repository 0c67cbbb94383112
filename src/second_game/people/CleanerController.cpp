/*
 * Runs the cleaner: without a target it looks for the nearest item to clean, walks there while the
 * path holds, and sweeps in a timed routine. isCleaning keeps OnUpdate from drawing salary or
 * deciding until that routine ends. The routine clears the target at its end, so the next decision
 * looks for new dirt.
 */
#include "second_game/people/CleanerController.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavPath.h"
#include "engine/scene/Scenes.h"
#include "second_game/game/AdvancedGameManager.h"
#include "second_game/game/AudioManager.h"
#include "second_game/player/items/ItemScript.h"
#include "second_game/player/items/ItemType.h"

namespace Quendal
{

void CleanerController::OnEnable()
{
    StaffMember::OnEnable();
    // A dismissal stops the sweep in its tracks; the cleaner must not go on waiting for its end once hired back.
    isCleaning = false;
}

void CleanerController::OnUpdate()
{
    ShowSpeed();
    if (isCleaning)
        return;
    DrawSalary(Game().cleanerDailySalary);
    if (IsTimeToDecide())
        Decide();
}

void CleanerController::Decide()
{
    if (!target)
        ChooseDirt();
    else if (HasArrived())
        CleanIt();
    else if (!IsPathBad())
        WalkTo(target->Position());
    else
        GiveUp();
}

void CleanerController::ChooseDirt()
{
    auto dirt = Scenes::FindAll<ItemScript>();
    std::erase_if(dirt, [](const Ref<ItemScript>& item) { return item->interactionType != InteractionType::Clean; });
    const auto nearest =
        std::ranges::min_element(dirt, {}, [this](const auto& item) { return item->node->DistanceTo(*node); });

    NavPath path;
    // The end test comes first because an empty list has no nearest item to dereference. Only the
    // nearest is tried: if no complete path leads there, the target stays empty and the search is
    // repeated at a later decision.
    if (nearest == dirt.end() || !NavMesh::CalculatePath(node->Position(), (*nearest)->node->Position(), path) ||
        path.status != PathStatus::Complete)
        return;
    target = (*nearest)->node;
    WalkTo(target->Position());
}

Routine CleanerController::CleanIt()
{
    isCleaning = true;
    agent->isStopped = true;
    animator->SetTrigger("Clean");
    Sounds().Play_Audio_Cleaning();
    co_await Seconds(4);
    // The dirt may have gone during the four seconds, so it is tested again.
    if (target)
        target->Require<ItemScript>().Interact();
    co_await Seconds(2);

    target = nullptr;
    isCleaning = false;
}

}
