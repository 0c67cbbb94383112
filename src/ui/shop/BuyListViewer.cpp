/*
 * Mirrors the buy list as rows and pays for all of it at once. The row buttons change the module's
 * list, whose events call the create, replace and remove handlers here, and buyLists finds the row
 * for a product. Each handler ends by refreshing the total, which is the sum that BuyAllItems
 * spends.
 */
#include "ui/shop/BuyListViewer.h"

#include "economy/currency/GoldModule.h"
#include "economy/delivery/BuyListModule.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Label.h"
#include "floor/delivery/DeliveryModule.h"
#include "ui/shop/UIBuyListTemplate.h"
#include "ui/widgets/Amounts.h"

void BuyListViewer::Construct(BuyListModule& buyListModule, DeliveryModule& deliveryModule, GoldModule& goldModule)
{
    _buyListModule = buyListModule;
    _deliveryModule = deliveryModule;
    _goldModule = goldModule;
    buyListModule.BuyList.OnAdded.Subscribe(this, &BuyListViewer::CreateProduct);
    buyListModule.BuyList.OnRemoved.Subscribe(this, &BuyListViewer::RemoveProduct);
    buyListModule.BuyList.OnReplaced.Subscribe(this, &BuyListViewer::ReplaceProduct);
    clearButton->OnClick.Subscribe(this, &BuyListViewer::ClearBuyList);
    buyButton->OnClick.Subscribe(this, &BuyListViewer::BuyAllItems);
}

void BuyListViewer::CreateProduct(const StoreProductStruct& product, int quantity)
{
    auto& row = Instantiate<UIBuyListTemplate>(buyListTemplate, {.parent = content});
    row.Init(product, *_buyListModule);
    // The row has to be in the map before ReplaceProduct is called, as that looks it up to fill in
    // the count and the price.
    buyLists.Set(product, row);
    ReplaceProduct(product, quantity);
}

void BuyListViewer::ReplaceProduct(const StoreProductStruct& product, int quantity)
{
    const auto row = buyLists.At(product);
    row->SetCountText(quantity);
    // At a basic price of 4, a quantity of 3 shows 12.
    row->SetFinalPrice(product.basicPrice() * quantity);
    UpdateTotalPrice();
}

void BuyListViewer::RemoveProduct(const StoreProductStruct& product, int)
{
    // The node is destroyed first, while the map can still find the row.
    buyLists.At(product)->node->Destroy();
    buyLists.Remove(product);
    UpdateTotalPrice();
}

void BuyListViewer::ClearBuyList()
{
    // The module's list is emptied before the total is worked out again, so the total is that of
    // an empty list.
    _buyListModule->BuyList.Clear();
    content->DestroyChildren();
    buyLists.Clear();
    UpdateTotalPrice();
}

void BuyListViewer::UpdateTotalPrice()
{
    totalPrice = _buyListModule->TotalPrice();
    totalPriceText->SetText(MoneyText(totalPrice));
}

void BuyListViewer::BuyAllItems()
{
    // Payment comes first: when it is refused, the delivery and the list stay as they were.
    if (!_goldModule->SpendSoft(totalPrice))
        return Log::Info("No money to buy");
    // This has to run while the list is still filled, because ClearBuyList empties it.
    _deliveryModule->AddBuyListToDelivery();
    ClearBuyList();
}
