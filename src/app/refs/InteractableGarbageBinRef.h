/*
 * Holds the scene's InteractableGarbageBin; BaseRef uses the string only in messages.
 */
#pragma once

#include "app/refs/BaseRef.h"

class InteractableGarbageBin;

class InteractableGarbageBinRef : public BaseRef<InteractableGarbageBin>
{
public:
    InteractableGarbageBinRef() : BaseRef("InteractableGarbageBin") {}
};
