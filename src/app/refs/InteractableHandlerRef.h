#pragma once

#include "app/refs/BaseRef.h"

class InteractableHandler;

class InteractableHandlerRef : public BaseRef<InteractableHandler>
{
public:
    InteractableHandlerRef() : BaseRef("InteractableHandler") {}
};
