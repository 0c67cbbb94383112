#pragma once

#include "ui/shop/UIShopProductTemplate.h"

/// Makes a card for everything that the catalogue offers.
class ShopProductSpawner : public Behaviour
{
public:
    void Construct(UIShopProductTemplate::Factory& factory);
    void SpawnContent();

    /// The parents of the cards of goods, and of racks.
    Ref<Node> contentPoint;
    Ref<Node> contentRocksGroupPoint;

private:
    UIShopProductTemplate::Factory* _factory = nullptr;
};
