/*
 * Prints a currency balance on a label: each Construct picks the soft or the hard one, and the
 * shared Follow formats its values with MoneyText.
 */
#include "ui/hud/CurrencyUISubscriber.h"

#include "economy/currency/GoldModule.h"
#include "engine/widgets/text/Label.h"
#include "ui/widgets/Amounts.h"

namespace UI::UISubscribers
{

void CurrencyUISubscriber::Follow(const Observable<Decimal>& balance)
{
    balance.Subscribe(this, [this](Decimal value) { valueText->SetText(MoneyText(value)); });
}

void SoftCurrencyUISubscriber::Construct(GoldModule& goldModule)
{
    Follow(goldModule.GetSoftCurrency());
}

void HardCurrencyUISubscriber::Construct(GoldModule& goldModule)
{
    Follow(goldModule.GetHardCurrency());
}

}
