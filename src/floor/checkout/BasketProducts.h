#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"
#include "engine/tween/Tween.h"

#include <deque>

class StoreProductObject;

namespace GamePlayMech
{

/// A customer's basket. It shows only while it holds something.
class BasketProducts : public Behaviour
{
public:
    int Count() const { return static_cast<int>(_value.size()); }
    void In(StoreProductObject& storeProductObject);
    /// Sends the oldest product to that place in the world.
    StoreProductObject& Out(Vec3 toPosition, Node& setParent);
    void SetVisibleBasketObject(bool active) { node->SetActive(active); }

    Ref<Node> objectsInVisual;
    float _tweenDuration = 0.3f;

private:
    void OnEnable() override { UpdateVisibilityBasketObject(); }
    void UpdateVisibilityBasketObject();
    Tween DoTransform(Node& target, const Node& toTarget, float duration);

    std::deque<Ref<StoreProductObject>> _value;
};

}
