/*
 * Declares the cart view, with its widgets, the map of its rows and the total that the buy button
 * spends.
 */
#pragma once

#include "economy/products/StoreProductStruct.h"
#include "engine/Engine.h"
#include "engine/core/ObservableMap.h"

namespace engine
{
class Button;
class Label;
}

class BuyListModule;
class DeliveryModule;
class GoldModule;
class UIBuyListTemplate;

/// Shows the cart, and pays for it.
class BuyListViewer : public Behaviour
{
public:
    void Construct(BuyListModule& buyListModule, DeliveryModule& deliveryModule, GoldModule& goldModule);
    Ref<Button> GetBuyButton() const { return buyButton; }
    void CreateProduct(const StoreProductStruct& product, int quantity);
    // Expects the product to have a row already; CreateProduct makes it.
    void ReplaceProduct(const StoreProductStruct& product, int quantity);
    // The quantity is ignored and is there only to fit the event.
    void RemoveProduct(const StoreProductStruct& product, int quantity);
    void ClearBuyList();
    void UpdateTotalPrice();
    void BuyAllItems();

    Template buyListTemplate;
    // The parent of the rows. ClearBuyList destroys all its children, so nothing lasting belongs
    // under it.
    Ref<Node> content;
    Ref<Label> totalPriceText;
    Ref<Button> clearButton;
    Ref<Button> buyButton;
    /// Keyed like the cart, by the whole record.
    ObservableMap<StoreProductStruct, Ref<UIBuyListTemplate>> buyLists;
    // The result of the last UpdateTotalPrice. BuyAllItems spends it without working it out again,
    // so a change of the cart must refresh it.
    Decimal totalPrice;

private:
    Ref<BuyListModule> _buyListModule;
    Ref<DeliveryModule> _deliveryModule;
    Ref<GoldModule> _goldModule;
};
