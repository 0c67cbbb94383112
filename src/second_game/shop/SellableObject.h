#pragma once

#include "engine/Engine.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"

namespace Quendal
{

class PlacablePoint;

/// One kind of product.
struct ProductDefinition
{
    static constexpr int HighestPrice = 9999;

    /// The player's price when one is set, else the product's own.
    int GetSellingPrice();

    std::string Name;
    int BuyingPrice = 0;
    int SellingPrice = 0;
    TexturePtr sprite;
    /// Builds all of a copy but its SellableObject.
    Template recipe;
};

/// One product: in a box, on a shelf, in a basket or on the counter.
class SellableObject final : public Behaviour, public ProductDefinition
{
public:
    explicit SellableObject(const ProductDefinition& definition) : ProductDefinition(definition) {}

    static SellableObject& Create(const ProductDefinition& definition, const Placement& placement);

    /// Falls to the floor and is gone for good.
    void CollapseAndDestroy();
    /// Sold, stolen or dropped: it is gone for good at once.
    void LeaveTheGame();
    /// Deletes its saved entry and takes it off the list of placed objects.
    void Unregister();
    /// Travels straight to a node, which may move meanwhile.
    Task<> SlideTo(Ref<Node> place, float seconds);
    bool IsAffordable();

    /// For sale on a shelf.
    bool isAvailable = true;
    Ref<PlacablePoint> putPoint;
    int sellableObjectIndex = -1;

private:
    void OnStart() override;

    Tween _slide;
};

}
