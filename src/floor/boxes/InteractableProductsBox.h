#pragma once

#include "app/Namespaces.h"
#include "engine/injection/Factory.h"
#include "engine/tween/Tween.h"
#include "floor/boxes/InteractableBox.h"

class StoreProductSpawner;

/// A carton of goods. Shelves take the products out; it is never refilled.
class InteractableProductsBox : public InteractableBox
{
public:
    enum class BoxSize
    {
        Small,
        Medium,
        Large,
        Huge
    };
    template <BoxSize>
    struct SizedFactory : Factory<InteractableProductsBox, StoreProductStruct>
    {
        using Factory::Factory;
    };
    using FactorySmallBoxes = SizedFactory<BoxSize::Small>;
    using FactoryMediumBoxes = SizedFactory<BoxSize::Medium>;
    using FactoryLargeBoxes = SizedFactory<BoxSize::Large>;
    using FactoryHugeBoxes = SizedFactory<BoxSize::Huge>;

    void Construct(const StoreProductStruct& productStruct, StoreProductSpawner& spawner);

    bool IsEmpty() const { return ProductObjects.IsEmpty(); }
    int Count() const override { return ProductObjects.Count(); }
    /// Both are empty for an empty box.
    std::string GetProductId() const { return IsEmpty() ? "" : ProductObjects[0]->ID; }
    std::string GetProductNameLocalizeKey() const { return IsEmpty() ? "" : ProductObjects[0]->ProductNameLocalizeKey; }
    /// Takes the last product off the list, if there is one. The caller moves it away.
    Ref<StoreProductObject> GetProductObject();

    ObservableList<Ref<StoreProductObject>> ProductObjects;
    Observable<bool> isOpen{false};
    ::StorageType StorageType = ::StorageType::Type_1;
    /// Its node holds the products, and is off while the lid hides them.
    Ref<Grid> grid;
    Ref<Node> boxCapLeft;
    Ref<Node> boxCapRight;

private:
    void Fill(const StoreProductSpawner& spawner);
    void OpenBox(bool open);
    Tween TurnCaps(float from, float to, float seconds);

    float _capAngle = 0;
    Tween _lid;
};
