/*
 * Holds the scene's InteractableHandler for others; the string serves BaseRef's messages.
 */
#pragma once

#include "app/Namespaces.h"
#include "app/refs/BaseRef.h"

class InteractableHandlerRef : public BaseRef<InteractableHandler>
{
public:
    InteractableHandlerRef() : BaseRef("Systems.InteractionSystem.InteractableHandler") {}
};
