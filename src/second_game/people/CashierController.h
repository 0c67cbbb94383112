#pragma once

#include "engine/Engine.h"
#include "second_game/people/StaffMember.h"

namespace Quendal
{

class CashRegister;

/// Stands behind the nearest register and serves whoever unloads there.
class CashierController final : public StaffMember
{
public:
    bool isworking = false;
    Ref<CashRegister> currentCashRegister;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void Decide();
    void ChooseRegister();
    Routine ScanAndGetPayment();
};

}
