/*
 * Declares the shop card, with its widgets and the two observables, count and price, that its
 * labels follow.
 */
#pragma once

#include "economy/products/StoreProductStruct.h"
#include "engine/Engine.h"
#include "engine/injection/Factory.h"

namespace engine
{
class Button;
class Image;
class Label;
}

class BuyListModule;
class LicenseModule;
class Localization;

/// A product's card in the shop. It shows itself once the product's licence is owned.
class UIShopProductTemplate : public Behaviour
{
public:
    using Factory = engine::Factory<UIShopProductTemplate, StoreProductStruct>;

    // Starts Init without waiting for it to end, so the labels may still be unfilled when this
    // returns.
    void Construct(const StoreProductStruct& itemStruct, BuyListModule& buyListModule, LicenseModule& licenseModule);
    const StoreProductStruct& Product() const { return _itemStruct; }
    Ref<Button> GetCollectToListButton() const { return collectToListButton; }
    void CheckActivate();
    void AddCountOnStack();
    void DecreaseCountOnStack();
    void AddToBuyList();
    void UpdateFinalPriceUI(Decimal price);
    void UpdateAndCalculateFinalPriceUI(int count);

    // The basic price, written by Init and not affected by the count.
    Ref<Label> priceForOnce;
    /// Of boxes.
    Ref<Label> currentCount;
    /// Units in a box.
    Ref<Label> countOnStack;
    // The basic price times the count.
    Ref<Label> finalPrice;
    Ref<Image> productIcon;
    Ref<Localization> nameLocalizationText;
    Ref<Button> plusCountButton;
    Ref<Button> minusCountButton;
    Ref<Button> collectToListButton;

private:
    Task<> Init();

    // Derived from the count, so a value set from elsewhere lasts only until the count next
    // changes.
    Observable<Decimal> _finalPriceProperty;
    // Starts at 1, and the minus button does not take it lower.
    Observable<int> _currentCountProperty{1};
    // The card's own copy, also used as the product when adding to the buy list.
    StoreProductStruct _itemStruct;
    Ref<BuyListModule> _buyListModule;
    Ref<LicenseModule> _licenseModule;
};
