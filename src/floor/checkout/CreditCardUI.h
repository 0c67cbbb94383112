#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Label.h"

class HudManager;

namespace MiniGames::BoxOfficeMiniGame
{

/// The keypad on which the player types the amount of a card payment.
class CreditCardUI : public Behaviour
{
public:
    void Construct(HudManager& hudManager);

    void AddChar(char digit);
    void AddDot();
    void Backspace();
    void ClearPrice();
    /// Credits the sale when the amount is exactly the total.
    void CheckPrice();

    /// The digit keys, from 0 to 9.
    std::array<Ref<Button>, 10> DigitKeys() const { return {_0, _1, _2, _3, _4, _5, _6, _7, _8, _9}; }

    Ref<Button> _1, _2, _3, _4, _5, _6, _7, _8, _9, _0;
    Ref<Button> _back;
    Ref<Button> _dot;
    Ref<Button> _ok;
    Ref<Button> _clear;
    Ref<Label> currentPriceText;

private:
    void OnCreate() override { Init(); }
    void Init();
    void UpdateUIPrice() { currentPriceText->SetText(_inputBuilder.empty() ? "0" : _inputBuilder); }

    std::string _inputBuilder;
    Ref<HudManager> _hudManager;
};

}
