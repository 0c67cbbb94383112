/*
 * Ties a row to one product and to the buy list, so that plus adds one and minus takes one away.
 * Init must come before any click can count, since it stores what both handlers use and subscribes
 * them.
 */
#include "ui/shop/UIBuyListTemplate.h"

#include "economy/delivery/BuyListModule.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Label.h"
#include "ui/widgets/Amounts.h"

void UIBuyListTemplate::Init(const StoreProductStruct& product, BuyListModule& buyListModule)
{
    // The whole record is kept because it is what identifies the product in the list.
    _productStruct = product;
    _buyListModule = buyListModule;
    productImage->texture = Texture::Load(product.icon);
    plusButton->OnClick.Subscribe(this, &UIBuyListTemplate::AddProduct);
    minusButton->OnClick.Subscribe(this, &UIBuyListTemplate::RemoveProduct);
}

void UIBuyListTemplate::SetCountText(int quantity)
{
    countText->SetText(std::to_string(quantity));
}

// Takes the price of the whole row; the multiplying by the quantity is done by the caller.
void UIBuyListTemplate::SetFinalPrice(Decimal price)
{
    finalPriceText->SetText(MoneyText(price));
}

void UIBuyListTemplate::AddProduct()
{
    _buyListModule->AddProduct(_productStruct, 1);
}

void UIBuyListTemplate::RemoveProduct()
{
    _buyListModule->RemoveOneQuantityForProduct(_productStruct);
}
