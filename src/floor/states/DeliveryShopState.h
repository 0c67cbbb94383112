#pragma once

#include "app/state/IState.h"

/// The terminal's shop window is open. Leaving free control is all that it takes.
class DeliveryShopState : public IState
{
public:
    void Enter() override {}
    void Exit() override {}
};
