/*
 * Keeps the products in order of arrival and animates them into and out of the basket. The first
 * one put in is the first one out, and each change of the queue also updates whether the basket
 * shows.
 */
#include "floor/checkout/BasketProducts.h"

#include "engine/tween/Tweens.h"
#include "floor/products/StoreProductObject.h"

namespace GamePlayMech
{

void BasketProducts::In(StoreProductObject& storeProductObject)
{
    _value.push_back(storeProductObject);
    UpdateVisibilityBasketObject();

    // It leaves the shelf at once, which may be sold while the product is still in the air.
    const Ref<Node> product = storeProductObject.node;
    product->SetParent(nullptr);
    DoTransform(*product, *node, _tweenDuration).OnComplete(this, [this, product] {
        product->SetActive(false);
        product->SetParent(node);
    });
}

StoreProductObject& BasketProducts::Out(Vec3 toPosition, Node& setParent)
{
    // On an empty basket at() throws before anything has changed, so callers look at Count()
    // first.
    StoreProductObject& product = *_value.at(0);
    _value.pop_front();
    UpdateVisibilityBasketObject();

    product.node->SetParent(setParent);
    product.node->SetActive(true);
    Tweens::Move(product.node, toPosition, _tweenDuration);
    Tweens::RotateLocal(product.node, NoRotation, _tweenDuration);
    return product;
}

void BasketProducts::UpdateVisibilityBasketObject()
{
    objectsInVisual->SetActive(!_value.empty());
    SetVisibleBasketObject(!_value.empty());
}

Tween BasketProducts::DoTransform(Node& target, const Node& toTarget, float duration)
{
    Tweens::Rotate(target, toTarget.Rotation(), duration);
    // Both tweens last equally long, so the end of the move, the only one returned, stands for the
    // end of the turn too.
    return Tweens::Move(target, toTarget.Position(), duration);
}

}
