#pragma once

#include "economy/products/StoreProductStruct.h"
#include "engine/Engine.h"

namespace engine
{
class Button;
class Image;
class Label;
}

class BuyListModule;

/// A row of the cart. Its buttons change the cart; the viewer then changes its labels.
class UIBuyListTemplate : public Behaviour
{
public:
    void Init(const StoreProductStruct& product, BuyListModule& buyListModule);
    void SetCountText(int quantity);
    void SetFinalPrice(Decimal price);
    void AddProduct();
    void RemoveProduct();

    Ref<Button> plusButton;
    Ref<Button> minusButton;
    Ref<Label> countText;
    Ref<Label> finalPriceText;
    Ref<Image> productImage;

private:
    StoreProductStruct _productStruct;
    Ref<BuyListModule> _buyListModule;
};
