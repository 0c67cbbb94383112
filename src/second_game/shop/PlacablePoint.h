#pragma once

#include "engine/Engine.h"

namespace Quendal
{

class ArrayableArea;
class FloorScript;
class SellableObject;

/// One slot of a shelf or an order box.
class PlacablePoint final : public Behaviour
{
public:
    void Put(Node& product)
    {
        objectToGrab = product;
        isAvailable = false;
    }

    void Clear()
    {
        objectToGrab = nullptr;
        isAvailable = true;
    }

    bool IsFree() const { return isAvailable && !objectToGrab; }
    bool IsTaken() const { return !isAvailable && objectToGrab; }
    SellableObject& Product() const;
    ArrayableArea& Area() const;

    bool isAvailable = true;
    Ref<Node> objectToGrab;
    int ID = 0;
    /// The equipment that it belongs to.
    Ref<Node> MainContainer;
    /// Its level; none in a box.
    Ref<FloorScript> Floor;

private:
    void OnCreate() override;
};

}
