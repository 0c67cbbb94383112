/*
 * Builds a card amount as text, key by key, and settles the sale once it equals the register's
 * total. The digit, comma and erase keys edit _inputBuilder and then redraw the label. The OK key
 * reads the label back, so an edit without a redraw would check a stale amount.
 */
#include "floor/checkout/CreditCardUI.h"

#include "engine/core/Strings.h"
#include "floor/checkout/BoxOfficeMiniGame.h"
#include "ui/windows/HudManager.h"

namespace MiniGames::BoxOfficeMiniGame
{

void CreditCardUI::Construct(HudManager& hudManager)
{
    _hudManager = hudManager;
}

void CreditCardUI::Init()
{
    // Each handler captures its own copy of the digit, which matches its key only because
    // DigitKeys() runs upwards from 0.
    for (char digit = '0'; const Ref<Button>& key : DigitKeys())
        key->OnClick.Subscribe(this, [this, typed = digit++] { AddChar(typed); });
    _dot->OnClick.Subscribe(this, &CreditCardUI::AddDot);
    _back->OnClick.Subscribe(this, &CreditCardUI::Backspace);
    _ok->OnClick.Subscribe(this, &CreditCardUI::CheckPrice);
    _clear->OnClick.Subscribe(this, &CreditCardUI::ClearPrice);
}

void CreditCardUI::AddChar(char digit)
{
    constexpr std::size_t MostDecimals = 2;
    const std::size_t comma = _inputBuilder.find(',');
    // The difference counts the comma too: "12,3" gives 2 and takes one more digit, "12,34" gives
    // 3 and takes none.
    if (comma != std::string::npos && _inputBuilder.size() - comma > MostDecimals)
        return;
    _inputBuilder += digit;
    UpdateUIPrice();
}

void CreditCardUI::AddDot()
{
    if (Strings::Contains(_inputBuilder, ","))
        return;
    _inputBuilder += _inputBuilder.empty() ? "0," : ",";
    UpdateUIPrice();
}

void CreditCardUI::Backspace()
{
    if (_inputBuilder.empty())
        return;
    _inputBuilder.pop_back();
    UpdateUIPrice();
}

void CreditCardUI::ClearPrice()
{
    _inputBuilder.clear();
    UpdateUIPrice();
}

void CreditCardUI::CheckPrice()
{
    const std::optional<Decimal> entered = Decimal::Parse(Strings::Replace(currentPriceText->Text(), ",", "."));
    if (!entered)
        return Log::Info("Invalid input");
    BoxOfficeMiniGame& counter = *_hudManager->BoxOfficeMiniGame;
    if (const Decimal total = counter.GetCurrentTotalPriceForProducts(); *entered != total)
        return Log::Info("Incorrect amount: entered {0}, expected {1}", *entered, total);

    Log::Info("Success");
    counter.AddCurrencyForProducts(*entered);
    // A wrong amount stays for correction; after a sale the text must go, or the next amount would
    // be appended to it.
    _inputBuilder.clear();
    currentPriceText->SetText("");
}

}
