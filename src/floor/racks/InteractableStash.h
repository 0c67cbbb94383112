#pragma once

#include "app/Namespaces.h"
#include "engine/core/ObservableList.h"
#include "engine/tween/Tween.h"
#include "floor/interaction/IInteractable.h"
#include "floor/products/StoreProductObject.h"

class HudManager;
class InteractableHandlerRef;
class InteractableProductsBox;
class StoreProductConfigs;

namespace GamePlayMech
{

/// One shelf of a rack. It holds one kind of product at a time, of its own storage type.
class InteractableStash : public Behaviour, public IInteractable
{
public:
    void Construct(StoreProductConfigs& configs, HudManager& hudManager,
                   InteractableHandlerRef& interactableHandlerRef);

    void Interact() override { OnInteract(); }
    /// Opens the price setter for the shelf's product, unless the player's hands are full.
    void PriceInteract();

    bool IsEmpty() const { return _storeProducts.IsEmpty(); }
    int GetCountProductInStash() const { return _storeProducts.Count(); }
    Ref<StoreProductObject> FirstOrDefaultStoreProduct() const;
    Ref<StoreProductObject> GetProductInStash(std::string_view idProduct) const;
    bool HaveFreePlaces() const;
    bool CanPutProduct(const StoreProductObject& storeProductObject) const;
    Ref<RackGroup> Rack() const { return _currentRackGroup; }

    void ForceAddProductToStore(Ref<StoreProductObject> product) { _storeProducts.Add(product); }
    /// The oldest product, if any. It stays a child of the shelf until the caller moves it away.
    Ref<StoreProductObject> DequeFirstOrDefaultStoreProduct();
    /// Leaves its cell taken.
    void RemoveStoreProduct(const Ref<StoreProductObject>& product) { _storeProducts.Remove(product); }
    void SetStorageType(::StorageType storageType) { StorageType = storageType; }

    /// Opens a closed box. From an open one it takes products until it is full, the box is empty or it is told to
    /// stop. The task ends with the shelf, and so would one that awaits it.
    Task<> SetInteractableBox(Ref<InteractableProductsBox> productsBox);
    void StopInteracting();

    Event<> OnCallRackDataUpdate;
    ::StorageType StorageType = ::StorageType::Type_1;
    Ref<Grid> grid;
    Ref<InteractablePriceUI> interactablePriceUI;
    /// Where one stands to reach it, facing the rack.
    Ref<Node> standPoint;
    float _productSetTime = 0.2f;

private:
    void OnCreate() override;
    void OnProductAdded(const Ref<StoreProductObject>& product);
    void OnProductRemoved();
    void LayOut(StoreProductObject& product);
    void PriceReplace(const std::string& productId, Decimal price);
    Task<> AutoSetProductToStash();
    bool TakeProductFrom(InteractableProductsBox& box);

    ObservableList<Ref<StoreProductObject>> _storeProducts;
    /// Of the products that are still on their way to their cells.
    std::vector<Tween> _landings;
    Ref<InteractableProductsBox> _interactableProductsBox;
    bool _autoSet = false;
    Ref<RackGroup> _currentRackGroup;
    Ref<StoreProductConfigs> _config;
    Ref<HudManager> _hudManager;
    InteractableHandlerRef* _interactableHandlerRef = nullptr;
};

}
