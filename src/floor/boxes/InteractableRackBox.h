#pragma once

#include "app/Namespaces.h"
#include "engine/injection/Factory.h"
#include "floor/boxes/InteractableBox.h"

/// A flat-packed rack.
class InteractableRackBox : public InteractableBox
{
public:
    using Factory = engine::Factory<InteractableRackBox, StoreProductStruct>;

    void Construct(const StoreProductStruct& productStruct, ObjectPlacerController& objectPlacerController);

    int Count() const override { return 1; }
    std::string GetProductId() const { return _productStruct.localizeKey.empty() ? "" : _productStruct.id; }
    std::string GetProductName() const;
    /// Turns the box into its rack, and hands that to the placer. Only the first call counts.
    Task<> SpawnRack();

private:
    bool _isUnpacking = false;
    Ref<ObjectPlacerController> _objectPlacerController;
};
