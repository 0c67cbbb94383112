#pragma once

#include "floor/boxes/BoxProductPresent.h"
#include "floor/interaction/InteractableObject.h"
#include "floor/selection/ISelectable.h"

/// A carton of goods or with a rack. It shows its label while it is selected.
class InteractableBox : public InteractableObject, public ISelectableResponse
{
public:
    void OnSelected() override { _productPresent->node->SetActive(true); }
    void OnDeselected() override { _productPresent->node->SetActive(false); }

    /// What it was filled with, also once it is empty.
    const StoreProductStruct& Product() const { return _productStruct; }
    virtual int Count() const = 0;

    Ref<BoxProductPresent> _productPresent;

protected:
    StoreProductStruct _productStruct;
};
