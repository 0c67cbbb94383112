/*
 * Unpacks a boxed rack: the new rack takes over the box's placement record, and the box stays
 * until the rack is ready and the placer is free to take it.
 */
#include "floor/boxes/InteractableRackBox.h"

#include "app/localization/Localization.h"
#include "floor/placement/ObjectPlaceable.h"
#include "floor/placement/ObjectPlacerController.h"
#include "floor/racks/RackGroup.h"

void InteractableRackBox::Construct(const StoreProductStruct& productStruct,
                                    ObjectPlacerController& objectPlacerController)
{
    _productStruct = productStruct;
    _objectPlacerController = objectPlacerController;
    _productPresent->SetData(productStruct);
}

std::string InteractableRackBox::GetProductName() const
{
    return GetProductId().empty() ? "" : Localization::GetLangData(_productStruct.FullLocalizeKey());
}

Task<> InteractableRackBox::SpawnRack()
{
    // The flag is set before the first wait, so a call made while an earlier one is still waiting
    // ends here and creates no second rack.
    if (std::exchange(_isUnpacking, true))
        co_return;
    const Ref rack = RackGroup::Create(_productStruct);
    const Ref placeable = rack->node->Require<ObjectPlaceable>();
    placeable->TakeRecordOf(node->Require<ObjectPlaceable>());
    co_await WaitUntil([rack] { return rack->IsInited; });
    co_await Seconds(0.1);
    if (!_objectPlacerController->CanStartMoving())
        co_await WaitUntil([this] { return _objectPlacerController->CanStartMoving(); });
    // The box goes only after the last wait, just before the placer takes over the rack.
    Discard();
    _objectPlacerController->SetObjectForPlacement(placeable);
}
