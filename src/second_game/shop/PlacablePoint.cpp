/*
 * Ties a slot to its surroundings through the node tree: the equipment and the area are looked up
 * among its parents.
 */
#include "second_game/shop/PlacablePoint.h"

#include "second_game/shop/ArrayableArea.h"
#include "second_game/shop/FloorScript.h"
#include "second_game/shop/PhysicalEquipmentDetails.h"
#include "second_game/shop/SellableObject.h"

namespace Quendal
{

void PlacablePoint::OnCreate()
{
    // A value that was set beforehand is kept.
    if (!MainContainer)
        MainContainer = node->GetInParents<PhysicalEquipmentDetails>()->node;
    if (!Floor)
        Floor = node->Parent()->Get<FloorScript>();
}

// Call it only while IsTaken() holds.
SellableObject& PlacablePoint::Product() const
{
    return objectToGrab->Require<SellableObject>();
}

ArrayableArea& PlacablePoint::Area() const
{
    return *node->GetInParents<ArrayableArea>();
}

}
