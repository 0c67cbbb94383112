/*
 * Forwards clicks: a key presses the WorldButton on its own node, and a note passes its Amount to
 * its register.
 */
#include "second_game/people/RegisterKeys.h"

#include "second_game/game/AdvancedGameManager.h"
#include "second_game/game/AudioManager.h"
#include "second_game/people/CashRegister.h"
#include "second_game/player/items/WorldButton.h"

namespace Quendal
{

void KeyboardKey::Click()
{
    node->Require<WorldButton>().OnClick();
}

void BanknoteScript::OnStart()
{
    // Read once at the start, so a later change of Amount would not reach the labels.
    Text_Currency->SetText(Game().CurrencySymbol);
    Text_Amount1->SetText(std::to_string(Amount));
    Text_Amount2->SetText(std::to_string(Amount));
}

void BanknoteScript::Select_Banknote()
{
    ParentCashRegister->AddBanknote(Amount);
    Sounds().Play_Banknotes();
}

#include "second_game/people/CashRegister.h"

}
