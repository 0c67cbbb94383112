#pragma once

#include "engine/Engine.h"
#include "engine/widgets/text/Label.h"

namespace Quendal
{

class CivilianController;
class SellableObject;

/// The checkout: the customer unloads, the products are scanned, and the right change ends the sale.
class CashRegister final : public Behaviour
{
public:
    /// Among the placed ones; empty when there is none.
    static Ref<CashRegister> NearestTo(const Node& somebody);

    void PutProductsYouGrabbed(CivilianController& customer, std::vector<Ref<SellableObject>> products);
    /// Ignores a product that is not on this counter, or was scanned already.
    void Scan(SellableObject& product);
    void Click_Button_Keyboard(int digit);
    void Click_Button_Remove();
    void AddBanknote(int amount);
    void Click_Button_Process();
    /// Completes the sale without the change.
    void Click_Button_Process_ByCashier();
    /// Slides the object there and hides it.
    void StartMove(Node& object, Vec3 position, float duration) { MoveToPosition(object, position, duration); }

    bool HasSale() const { return !productsofCustomer.empty(); }
    bool IsAllScanned() const { return HasSale() && ProductIndex == std::ssize(productsofCustomer); }

    /// From the unloading until a second after the sale.
    bool isBusy = false;
    std::vector<Ref<Node>> pointsToPutProducts;
    std::vector<Ref<SellableObject>> productsofCustomer;
    Ref<Node> pointAfterScanning;
    Ref<Node> pointPlayerStand;
    Ref<Node> pointCustomersCome;
    int TotalPrice = 0;
    int CustomerPaid = 0;
    Ref<Label> Text_Total;
    Ref<Label> Text_Change;
    Ref<Label> Text_CustomerPaid;
    Ref<Node> Bag;
    Ref<Node> Keyboard;
    Ref<Node> Numbers;
    Ref<Node> BankNotes;
    Ref<Node> Sprite_Wrong;
    Ref<Node> Sprite_ShoppingDone;
    Ref<CivilianController> CurrentCivilian;
    /// How many products have been scanned.
    int ProductIndex = 0;
    double lastTimeClick = 0;

private:
    /// Keys and notes share one debounce.
    bool AcceptPress();
    std::string DigitsEntered() const;
    void ShowKeyboard();
    void ClearDisplay();
    void CompleteSale();
    Routine MoveToPosition(Ref<Node> object, Vec3 target, float duration);
    Routine ShowError();
    Routine ShowDone();
};

}
