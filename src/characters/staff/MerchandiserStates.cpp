/*
 * Takes one box after another through a round of finding, lifting, shelving and binning. The
 * states share the target box and shelf stored in the merchandiser, and each hands over through
 * SetState, or through CarryOn where the next step depends on whether the box is empty. Until the
 * box is in his hands it may be moved or taken, so the approach checks it again and falls back to
 * the search.
 */
#include "characters/staff/MerchandiserStates.h"

#include "app/refs/InteractableGarbageBinRef.h"
#include "characters/avatars/CharacterAvatar.h"
#include "characters/motion/WalkToShelf.h"
#include "engine/tween/Tweens.h"
#include "floor/boxes/InteractableProductsBox.h"
#include "floor/delivery/DeliveryModule.h"
#include "floor/fixtures/InteractableGarbageBin.h"
#include "floor/racks/InteractableStash.h"
#include "floor/racks/RacksModule.h"
#include "floor/selection/SelectionSystemConfig.h"

namespace StateMachine::NPC::States::Staff
{

void MerchandiserState::Enter()
{
    Log::Info("TEST NPC: ENTER - {0}", FullTypeName());
    NpcState::Enter();
}

void MerchandiserState::Exit()
{
    Log::Info("TEST NPC: EXIT - {0}", FullTypeName());
    NpcState::Exit();
}

Task<> FindProductsBoxState::Run()
{
    _npcMerchandiser.Animator->SetBool("CarryOnHands", false);
    auto& boxes = _deliveryModule.ProductBoxesInScene;
    // A box already lying about is chosen at once; otherwise the next one to be added is. The
    // subscription is a member because Run returns immediately and a local one would end with it.
    if (!boxes.IsEmpty())
        GoFor(boxes[0]);
    else
        boxes.OnAdded.Subscribe(_subscription, [this](Ref<InteractableProductsBox> box) { GoFor(box); });
    return {};
}

void FindProductsBoxState::Exit()
{
    // Without this, a box delivered later would call GoFor and tear him away from the one he is
    // handling.
    _subscription.Clear();
    MerchandiserState::Exit();
}

void FindProductsBoxState::GoFor(Ref<InteractableProductsBox> box)
{
    // The target has to be set before the switch, since the next state works on whatever Box()
    // returns.
    SetTargetProductBox(box);
    _npcMerchandiser.SetState<TakeProductsBoxState>();
}

bool TakeProductsBoxState::IsBoxFree() const
{
    return !Box()->IsTaken;
}

/// False when the box is no longer where the walk has led.
Task<bool> TakeProductsBoxState::WalkToBox()
{
    constexpr float StoppingDistance = 0.15f, MovedDistance = 1;
    const Vec3 position = Box()->node->Position();
    co_await _npcMerchandiser.Motion().WalkTo(position, StoppingDistance);
    // The box can vanish during either wait, so it is tested again after each before it is used.
    if (Box())
        co_await _npcMerchandiser.Motion().LookAt(Box()->node->Position());
    // A box nudged by 0.8 still counts as found, while one pushed 1.2 away does not.
    co_return Box() && glm::distance(Flat(Box()->node->Position()), Flat(position)) < MovedDistance;
}

Task<> TakeProductsBoxState::Run()
{
    co_await Seconds(1);
    // The order matters: WalkToBox needs a box to start from, and IsBoxFree may be asked only
    // after it has returned true, which means that the box still exists.
    if (!Box() || !co_await WalkToBox() || !IsBoxFree())
    {
        Log::Info("Someone has already taken the box.");
        co_return _npcMerchandiser.SetState<FindProductsBoxState>();
    }

    co_await Seconds(0.2);
    const float snapTime = SelectionSystemConfig::Instance().ObjectSnapTime;
    _npcMerchandiser.Animator->SetBool("CarryOnHands", true);
    Box()->OnTake();
    Box()->node->SetParent(_npcMerchandiser.Container().CarryHandsPoint);
    // The targets are local to the hand point, so the box must be its child by now. Turn and move
    // run side by side for the same time, so waiting for the move is enough.
    Tweens::RotateLocalAngles(Box()->node, {}, snapTime);
    co_await Tweens::MoveLocal(Box()->node, {}, snapTime);
    _npcMerchandiser.CarryOn();
}

Task<> FindShelfForProductState::Run()
{
    NpcIndicator& indicator = *_npcMerchandiser.Container().NpcIndicator;
    // Needs at least one product in the box, which CarryOn ensures by sending empty boxes to the
    // bin.
    const Ref<StoreProductObject> product = Box()->ProductObjects[0];
    // The assignment inside the condition stores the shelf for the next state. While none is
    // found, the search is repeated every half second.
    while (!(_npcMerchandiser.TargetInteractableStash = _racksModule.FindFreeRackStash(*product)))
    {
        Log::Info("No shelf for this products");
        indicator.SetSprite(IndicatorType::EmotionSadness);
        co_await Seconds(0.5);
    }
    indicator.DisableBar();
    _npcMerchandiser.SetState<PutProductsOnTheShelfState>();
}

Task<> PutProductsOnTheShelfState::Run()
{
    constexpr float RoomForBox = 0.35f;
    const Ref<InteractableStash> shelf = _npcMerchandiser.TargetInteractableStash;
    if (co_await WalkToShelf(this, _npcMerchandiser.Motion(), shelf, RoomForBox))
    {
        Box()->isOpen.Set(true);
        // Not awaited itself: it ends with the shelf, and would take this task with it.
        const Task<> filling = shelf->SetInteractableBox(Box());
        co_await WaitUntil([&filling] { return filling.IsDone(); });
    }
    // Also reached when the walk has failed: the box then still holds its goods, and another shelf
    // is sought.
    _npcMerchandiser.CarryOn();
}

Task<> ThrowEmptyBoxInTrashState::Run()
{
    constexpr float StoppingDistance = 1;
    InteractableGarbageBin& bin = _interactableGarbageBinRef.Value();
    co_await _npcMerchandiser.Motion().WalkTo(bin.node->Position(), StoppingDistance);
    co_await _npcMerchandiser.Motion().TurnTo(bin.node->Rotation());
    _npcMerchandiser.Animator->SetBool("CarryOnHands", false);
    bin.DestroyProductBox(Box());
    co_await Seconds(0.5);
    _npcMerchandiser.SetState<FindProductsBoxState>();
}

}
