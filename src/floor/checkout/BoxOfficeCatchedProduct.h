#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"

class StoreProductObject;

namespace MiniGames::BoxOfficeMiniGame
{

/// Marks a product on the counter that is still to be scanned.
class BoxOfficeCatchedProduct : public Behaviour
{
public:
    Ref<StoreProductObject> currentStoreProduct;
};

}
