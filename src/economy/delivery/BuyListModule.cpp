/*
 * Adds boxes to the cart, takes them out one at a time and sums their cost.
 */
#include "economy/delivery/BuyListModule.h"

void BuyListModule::AddProduct(const StoreProductStruct& product, int quantity)
{
    const int* inCart = BuyList.Find(product);
    // Equal products share one line: 2 boxes in the cart and 3 added give 5.
    BuyList.Set(product, (inCart ? *inCart : 0) + quantity);
}

void BuyListModule::RemoveOneQuantityForProduct(const StoreProductStruct& product)
{
    // Taking the last box removes the whole line, so no line is left at 0.
    if (const int* inCart = BuyList.Find(product); inCart && *inCart > 1)
        BuyList.Set(product, *inCart - 1);
    else
        BuyList.Remove(product);
}

Decimal BuyListModule::TotalPrice() const
{
    Decimal total;
    for (const auto& [product, quantity] : BuyList)
        total += product.basicPrice() * quantity;
    return total;
}
