#pragma once

#include "floor/interaction/InteractableObject.h"

/// An arrow over something to pick up, which goes once that has been done.
class PickupObserverArrow : public Behaviour
{
public:
    Ref<InteractableObject> _interactableObject;

private:
    void OnEnable() override
    {
        _interactableObject->OnInteract.Subscribe(WhileEnabled(), [this] { node->SetActive(false); });
    }
};
