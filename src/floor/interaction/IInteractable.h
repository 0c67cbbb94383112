#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"

namespace Systems::SelectionSystem
{

/// Something that the interact action works on, once its node is selected.
class IInteractable
{
public:
    virtual ~IInteractable() = default;

    virtual void Interact() = 0;

    Event<> OnInteract;
};

}
