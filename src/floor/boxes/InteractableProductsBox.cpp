/*
 * Fills a box with products, hands them out from the last one added, and swings its two flaps as
 * it opens and closes.
 */
#include "floor/boxes/InteractableProductsBox.h"

#include "engine/core/VectorText.h"
#include "engine/tween/Tweens.h"
#include "floor/grid/Grid.h"
#include "floor/products/StoreProductSpawner.h"

void InteractableProductsBox::Construct(const StoreProductStruct& productStruct, StoreProductSpawner& spawner)
{
    _productStruct = productStruct;
    StorageType = productStruct.StorageType;
    // Filled before the label is bound to the list, so the label starts with the final count
    // instead of rewriting its text for each product.
    Fill(spawner);
    isOpen.Subscribe(this, &InteractableProductsBox::OpenBox);
    _productPresent->SetData(productStruct, ProductObjects);
}

void InteractableProductsBox::Fill(const StoreProductSpawner& spawner)
{
    // Tops up what is there: with 5 of 12 inside, 7 are spawned. A failed spawn ends the loop and
    // leaves the box partly filled.
    while (Count() < _productStruct.countOnStack)
    {
        const Ref<StoreProductObject> product = spawner.SpawnStoreProduct(_productStruct.id, grid->node);
        if (!product)
            return Log::Error("Product is null!");
        // The first product sets the cell size, which the grid needs before anything is added to
        // it.
        if (IsEmpty())
        {
            const Vec3 size = product->GridObject()->Size();
            grid->SetCellSize(size);
            Log::Info("Set cell size - {0}", size);
        }
        Log::Info("Add product to interactable box");
        ProductObjects.Add(product);
        grid->Add(product->GridObject(), true);
    }
}

Ref<StoreProductObject> InteractableProductsBox::GetProductObject()
{
    if (IsEmpty())
        return nullptr;
    const Ref<StoreProductObject> product = ProductObjects[Count() - 1];
    ProductObjects.RemoveAt(Count() - 1);
    return product;
}

void InteractableProductsBox::OpenBox(bool open)
{
    constexpr float WideOpen = 250, Flat = 179;
    // A lid still in motion is stopped, and the next turn starts from the angle it had reached:
    // reopened at 100, it goes from 100 to 250.
    _lid.Kill();
    if (open)
        _lid = TurnCaps(_capAngle, WideOpen, 0.5f);
    else
        _lid = Sequence(this)
                   .Append(TurnCaps(_capAngle, Flat, 0.2f).With(Ease::Linear))
                   .Append(TurnCaps(Flat, 0, 0.2f).With(Ease::Linear));
}

Tween InteractableProductsBox::TurnCaps(float from, float to, float seconds)
{
    return Tweens::Between(this, from, to, seconds, [this](float angle) {
        // Recorded at each step, so that an interrupted turn can be taken up from here.
        _capAngle = angle;
        boxCapLeft->SetLocalAngles({angle, 0, 0});
        boxCapRight->SetLocalAngles({-angle, 0, 0});
    });
}
