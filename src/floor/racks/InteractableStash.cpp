/*
 * Runs one shelf around an observable list of products. Adding to or removing from the list fires
 * handlers that keep the price tag, the grid cells and the rack's saved data in step. Products
 * arrive singly from outside, or through a timed loop that draws them from an open box. Prices
 * come from the config and flow to the units and the tag. Construct must run before OnCreate,
 * which already subscribes to the config.
 */
#include "floor/racks/InteractableStash.h"

#include "app/refs/InteractableHandlerRef.h"
#include "economy/products/StoreProductConfigs.h"
#include "engine/tween/Tweens.h"
#include "floor/boxes/InteractableProductsBox.h"
#include "floor/grid/Grid.h"
#include "floor/input/AdaptivePlayerControl.h"
#include "floor/interaction/InteractableHandler.h"
#include "floor/racks/InteractablePriceUI.h"
#include "floor/racks/RackGroup.h"
#include "ui/hud/UIPriceSetter.h"
#include "ui/windows/HudManager.h"

namespace GamePlayMech
{

static constexpr float LandingSeconds = 0.3f;

void InteractableStash::Construct(StoreProductConfigs& configs, HudManager& hudManager,
                                  InteractableHandlerRef& interactableHandlerRef)
{
    _config = configs;
    _hudManager = hudManager;
    _interactableHandlerRef = &interactableHandlerRef;
}

void InteractableStash::OnCreate()
{
    _currentRackGroup = node->GetInParents<RackGroup>();
    // These two handlers do the follow-up work, so code that adds or removes a product only has to
    // change the list.
    _storeProducts.OnAdded.Subscribe(this, &InteractableStash::OnProductAdded);
    _storeProducts.OnRemoved.Subscribe(this, &InteractableStash::OnProductRemoved);
    _config->PriceProperty().OnReplaced.Subscribe(this, &InteractableStash::PriceReplace);
    interactablePriceUI->node->SetActive(!IsEmpty());
    interactablePriceUI->SetStash(this);
}

Ref<StoreProductObject> InteractableStash::FirstOrDefaultStoreProduct() const
{
    return IsEmpty() ? nullptr : _storeProducts[0];
}

Ref<StoreProductObject> InteractableStash::GetProductInStash(std::string_view idProduct) const
{
    for (const Ref<StoreProductObject>& product : _storeProducts)
        if (product->ID == idProduct)
            return product;
    return nullptr;
}

bool InteractableStash::HaveFreePlaces() const
{
    return grid->GetFreeCellCount() > 0;
}

bool InteractableStash::CanPutProduct(const StoreProductObject& storeProductObject) const
{
    // An empty shelf takes any id and a stocked one only more of its own, but both need the right
    // storage type and a free cell.
    return storeProductObject.StorageType == StorageType && HaveFreePlaces() &&
           (IsEmpty() || _storeProducts[0]->ID == storeProductObject.ID);
}

Ref<StoreProductObject> InteractableStash::DequeFirstOrDefaultStoreProduct()
{
    // Products leave in the order they came, from index 0. Every landing is completed, not just
    // that of the product taken, because _landings does not record which unit a tween moves.
    const Ref<StoreProductObject> product = FirstOrDefaultStoreProduct();
    if (!product)
        return nullptr;
    // The grid frees the cell under the product, so it must have arrived there.
    for (const Tween& landing : std::exchange(_landings, {}))
        landing.Complete();
    _storeProducts.RemoveAt(0);
    grid->Remove(product->GridObject());
    return product;
}

void InteractableStash::OnProductAdded(const Ref<StoreProductObject>& product)
{
    // Replaces the basic price that SetParams gave the unit, so that it agrees with the tag after
    // the price has been changed.
    product->Price = _config->PriceProperty().At(product->ID);
    // The new product is already counted, so 1 means that the shelf was empty. This first unit
    // decides the picture, the price shown and the cell size, which must be set before LayOut asks
    // the grid for a cell.
    if (_storeProducts.Count() == 1)
    {
        interactablePriceUI->node->SetActive(true);
        interactablePriceUI->SetProductImage(Texture::Load(_config->GetStoreProduct(product->ID).icon));
        interactablePriceUI->SetPriceText(product->Price);
        grid->SetCellSize(product->GridObject()->Size());
    }
    LayOut(*product);
    OnCallRackDataUpdate();
    _currentRackGroup->RefreshRackData();
}

void InteractableStash::LayOut(StoreProductObject& product)
{
    Node& unit = *product.node;
    unit.SetParent(node);
    // The unit is now a child of the shelf and is moved in local space, so the position from the
    // grid has to be converted first.
    const Vec3 cell = node->ToLocal(grid->Add(product.GridObject(), false));
    // Keeps the list from growing with each product. With the default 0.2 s between products and
    // 0.3 s per landing, about two units are in flight at a time.
    std::erase_if(_landings, [](const Tween& landing) { return !landing.IsPlaying(); });
    _landings.push_back(Tweens::MoveLocal(unit, cell, LandingSeconds).With(Ease::OutBounce).OwnedBy(node));
    _landings.push_back(
        Tweens::RotateLocal(unit, Euler(0, 180, 0), LandingSeconds).With(Ease::OutBounce).OwnedBy(node));
}

void InteractableStash::OnProductRemoved()
{
    _currentRackGroup->RefreshRackData();
    // Hides the tag once the shelf is empty. Its old price and picture stay until the next first
    // product replaces them.
    interactablePriceUI->node->SetActive(!IsEmpty());
    OnCallRackDataUpdate();
}

Task<> InteractableStash::SetInteractableBox(Ref<InteractableProductsBox> productsBox)
{
    _interactableProductsBox = productsBox;
    if (productsBox->isOpen.Value())
        co_await AutoSetProductToStash();
    else
        productsBox->isOpen.Set(true);
}

void InteractableStash::StopInteracting()
{
    // The filling loop tests both of these before each product, so it stops at its next pass, once
    // the wait it is in has run out.
    _interactableProductsBox = nullptr;
    _autoSet = false;
}

Task<> InteractableStash::AutoSetProductToStash()
{
    _autoSet = true;
    // The first product is taken at once and a wait follows each success. The box is tested before
    // it is dereferenced, since StopInteracting may have cleared it during the wait.
    while (_autoSet && _interactableProductsBox && TakeProductFrom(*_interactableProductsBox))
        co_await Seconds(_productSetTime);
    _autoSet = false;
}

bool InteractableStash::TakeProductFrom(InteractableProductsBox& box)
{
    Log::Info("box type Type_{} storage type Type_{}", int(box.StorageType) + 1, int(StorageType) + 1);
    // Kinds are compared only when both sides hold something: an empty side has no kind to clash
    // with, and index 0 needs a stocked shelf.
    const bool holdsAnotherKind = !box.IsEmpty() && !IsEmpty() && box.GetProductId() != _storeProducts[0]->ID;
    if (box.StorageType != StorageType || holdsAnotherKind)
    {
        _currentRackGroup->WrongProductTween();
        return false;
    }
    // Running out of goods or room, or a rack on the move, ends the filling without the
    // wrong-product signal.
    if (box.IsEmpty() || !HaveFreePlaces() || _currentRackGroup->IsBeingMoved())
        return false;
    _storeProducts.Add(box.GetProductObject());
    return true;
}

void InteractableStash::PriceInteract()
{
    // Emptiness is ruled out first because the product at index 0 names the record to be priced.
    if (IsEmpty() || _interactableHandlerRef->Value().IsHandBusy())
        return;
    _hudManager->PriceSetter->ShowSetPricePanel(_config->GetStoreProduct(_storeProducts[0]->ID));
    _hudManager->SetNewState("UIPriceSetterState");
    _hudManager->AdaptivePlayerControl->SwitchState(AdaptiveUITypes::HideAll);
}

void InteractableStash::PriceReplace(const std::string& productId, Decimal price)
{
    if (IsEmpty())
        return;
    // Every shelf hears of every price change, so the id decides whether this one follows. One
    // match is enough to reprice all units, as a shelf holds one kind.
    if (GetProductInStash(productId))
    {
        for (const Ref<StoreProductObject>& product : _storeProducts)
        {
            product->Price = price;
            Log::Info("{}", price);
        }
        interactablePriceUI->SetPriceText(price);
    }
    _config->SaveData(productId, price);
}

}
