#pragma once

#include "engine/Engine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/text/Label.h"
#include "second_game/player/items/CarriedBox.h"
#include "second_game/shop/SellableObject.h"

namespace Quendal
{

class ArrayableArea;
class PlacablePoint;

/// A box of one product, to be carried to the shelves.
class OrderBox final : public CarriedBox
{
public:
    /// Picks it up, or throws it unless a shelf is within reach.
    void Interact();
    void AddItemBack();
    Routine CheckTheSlots(int seconds);
    Routine SavetoSystemNewLocation();
    bool isEmpty() const;
    void DestroyTheOrderBox();
    void ShowCount();

    std::optional<ProductDefinition> sellableObjectPrefab;
    Ref<ArrayableArea> arrayableArea;
    Ref<ClipPlayer> animation;
    /// One of each on the front and on the back.
    std::vector<Ref<Image>> spriteProduct;
    std::vector<Ref<Label>> textCount;

private:
    void OnStart() override;
    void Fill(PlacablePoint& slot);
    void ShowCarried();
};

}
