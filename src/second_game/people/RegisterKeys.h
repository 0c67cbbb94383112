#pragma once

#include "engine/Engine.h"
#include "engine/widgets/text/Label.h"

namespace Quendal
{

class CashRegister;

/// A key of the register's keypad.
class KeyboardKey final : public Behaviour
{
public:
    void Click();
};

/// A note in the register, which adds its value to the change.
class BanknoteScript final : public Behaviour
{
public:
    void Select_Banknote();

    Ref<Label> Text_Amount1;
    Ref<Label> Text_Amount2;
    Ref<Label> Text_Currency;
    int Amount = 0;
    Ref<CashRegister> ParentCashRegister;

private:
    void OnStart() override;
};

}
