/*
 * Fills a unit of goods from its catalogue record, and reaches the grid object and collider that
 * its node has to carry.
 */
#include "floor/products/StoreProductObject.h"

#include "engine/physics/Collider.h"
#include "floor/grid/GridObject.h"

void StoreProductObject::SetParams(const StoreProductStruct& product)
{
    ID = product.id;
    ProductNameLocalizeKey = product.FullLocalizeKey();
    Price = product.basicPrice();
    StorageType = product.StorageType;
}

Ref<GridObject> StoreProductObject::GridObject() const
{
    // The leading :: names the type, because inside this class plain GridObject is the method.
    return node->Require<::GridObject>();
}

void StoreProductObject::SetTappable(bool isTappable) const
{
    node->Require<Collider>().SetEnabled(isTappable);
}
