/*
 * Runs a sale at the till from unloading to payment. PutProductsYouGrabbed lays the goods out and
 * resets the totals, Scan adds up prices until the last product opens the keyboard, and then
 * either the typed change or the cashier's shortcut leads to CompleteSale. ProductIndex and
 * productsofCustomer together tell the stage of the sale: completing it empties the list, so
 * IsAllScanned turns false and a late cashier or error routine finds nothing left to do.
 */
#include "second_game/people/CashRegister.h"

#include "engine/core/Strings.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/text/Utf8.h"
#include "second_game/game/AdvancedGameManager.h"
#include "second_game/game/AudioManager.h"
#include "second_game/game/Cooldown.h"
#include "second_game/game/Mode.h"
#include "second_game/people/CivilianController.h"
#include "second_game/shop/InventoryManager.h"
#include "second_game/shop/SellableObject.h"

namespace Quendal
{

Ref<CashRegister> CashRegister::NearestTo(const Node& somebody)
{
    const auto tills = Inventory().Placed<CashRegister>();
    const auto nearest =
        std::ranges::min_element(tills, {}, [&](const auto& till) { return till->node->DistanceTo(somebody); });
    return nearest == tills.end() ? nullptr : *nearest;
}

void CashRegister::PutProductsYouGrabbed(CivilianController& customer, std::vector<Ref<SellableObject>> products)
{
    // An empty basket never occupies the till: isBusy is left as it was and the customer walks on.
    if (products.empty())
        return customer.GoAfterShopping();

    for (size_t i = 0; i < products.size(); ++i)
    {
        Node& product = *products[i]->node;
        product.SetParent(node);
        // Needs one counter point per product, as at() throws past the end; GrabIt stops choosing
        // once the basket fills the nearest till's points.
        product.SetActive(true).SetLocalPosition(pointsToPutProducts.at(i)->LocalPosition());
    }
    productsofCustomer = std::move(products);
    CurrentCivilian = customer;
    TotalPrice = ProductIndex = 0;
    Text_Total->SetText(Game().Priced(0));
    Text_Change->SetText(Game().Priced(0));
    isBusy = true;
    Bag->SetActive(true);
}

void CashRegister::Scan(SellableObject& product)
{
    // The register's click reaches any product in view, and a cashier goes through its list whoever scanned before.
    if (!product.IsEnabled() || std::ranges::count(productsofCustomer, Ref(product)) == 0)
        return;
    // Disabling the product marks it as scanned, so a second click fails the test above and its
    // price is added once.
    product.SetEnabled(false);
    TotalPrice += product.GetSellingPrice();
    Text_Total->SetText(Game().Priced(TotalPrice));
    Sounds().Play_audioClip_Beep();
    StartMove(*product.node, pointAfterScanning->Position(), 0.5f);

    ++ProductIndex;
    if (!IsAllScanned())
        return;
    // Picked once per sale, so the expected change stays fixed: a total of 37 paid with 50 asks
    // for 13.
    CustomerPaid = CivilianController::MakePayment(TotalPrice);
    Text_CustomerPaid->SetText(Game().Priced(CustomerPaid));
    ShowKeyboard();
}

Routine CashRegister::MoveToPosition(Ref<Node> object, Vec3 target, float duration)
{
    // The object may have gone while it slid, so the reference is tested again after the wait.
    co_await Tweens::Move(object, target, duration).With(Ease::Linear);
    if (object)
        object->SetActive(false);
}

void CashRegister::ShowKeyboard()
{
    Keyboard->SetActive(true);
    // Each pad is hidden only by the option for the other one, so any further setting shows both.
    Numbers->SetActive(Game().givingChangeOption != GivingChangeOption::Banknotes);
    BankNotes->SetActive(Game().givingChangeOption != GivingChangeOption::Keyboard);
}

bool CashRegister::AcceptPress()
{
    return TakeTurn(lastTimeClick, 0.25);
}

std::string CashRegister::DigitsEntered() const
{
    // The zero price is stripped first, so an untouched display yields an empty string; then the
    // currency symbol goes, which leaves the digits.
    return Strings::Replace(Strings::Replace(Text_Change->Text(), Game().Priced(0), ""), Game().CurrencySymbol, "");
}

void CashRegister::Click_Button_Keyboard(int digit)
{
    // Counts characters rather than bytes, so a currency symbol of several bytes counts as one.
    // With a one-character symbol, five digits fit.
    if (!AcceptPress() || Utf8::Decode(Text_Change->Text()).size() > 5)
        return;
    Text_Change->SetText(Game().CurrencySymbol + DigitsEntered() + std::to_string(digit));
    Sounds().Play_audioClip_KeyboardPress();
}

void CashRegister::Click_Button_Remove()
{
    // Works on decoded characters so that a currency symbol of several bytes is removed whole.
    // Once the symbol itself is deleted, the next digit key puts it back.
    const std::u32string text = Utf8::Decode(Text_Change->Text());
    if (!AcceptPress() || text.empty())
        return;
    Text_Change->SetText(Utf8::Encode(text.substr(0, text.size() - 1)));
    Sounds().Play_audioClip_KeyboardPress();
}

void CashRegister::AddBanknote(int amount)
{
    if (!AcceptPress())
        return;
    // An entry that does not parse counts as 0, so the first note starts the sum and later ones
    // add to it.
    const int entered = Strings::Parse<int>(DigitsEntered()).value_or(0);
    Text_Change->SetText(Game().Priced(entered + amount));
}

void CashRegister::Click_Button_Process()
{
    if (!AcceptPress() || DigitsEntered().empty())
        return;
    // An entry that does not parse gives an empty optional, which equals no number and so counts
    // as wrong.
    if (Strings::Parse<int>(DigitsEntered()) == CustomerPaid - TotalPrice)
        CompleteSale();
    else
        ShowError();
}

void CashRegister::Click_Button_Process_ByCashier()
{
    // The player may have completed the sale while the cashier was still at it.
    if (IsAllScanned())
        CompleteSale();
}

void CashRegister::CompleteSale()
{
    Game().Get(CollactableType::Money, TotalPrice);
    Sounds().Play_audioClip_CashRegisterResult(true);
    Bag->SetActive(false);
    // Both members are emptied as they are used, which ends the sale for HasSale. The customer's
    // basket holds the same products, hence the null test in the loop.
    std::exchange(CurrentCivilian, nullptr)->GoAfterShopping();
    for (const Ref<SellableObject>& product : std::exchange(productsofCustomer, {}))
        if (product)
            product->LeaveTheGame();
    ShowDone();
    ClearDisplay();
}

void CashRegister::ClearDisplay()
{
    for (const Ref<Label>& label : {Text_Total, Text_Change, Text_CustomerPaid})
        label->SetText(Game().Priced(0));
}

Routine CashRegister::ShowError()
{
    Keyboard->SetActive(false);
    Sprite_Wrong->SetActive(true);
    Sounds().Play_audioClip_CashRegisterResult(false);
    co_await Seconds(1);
    Sprite_Wrong->SetActive(false);
    // The cashier may have completed the sale meanwhile.
    if (IsAllScanned())
        ShowKeyboard();
}

Routine CashRegister::ShowDone()
{
    Keyboard->SetActive(false);
    Sprite_ShoppingDone->SetActive(true);
    co_await Seconds(1);
    Sprite_ShoppingDone->SetActive(false);
    // Freed only now, so the next customer in the queue cannot unload while the sprite is still
    // showing.
    isBusy = false;
}

}
