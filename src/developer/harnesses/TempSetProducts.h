#pragma once

#include "app/Namespaces.h"
#include "floor/checkout/PaymentObject.h"
#include "floor/products/StoreProductSpawner.h"

namespace GamePlayMech
{

/// Feeds the counter without a customer: the keys 1 and 2 make products where it stands, and T hands them over.
class TempSetProducts : public Behaviour
{
public:
    void Construct(StoreProductSpawner& spawner) { _spawner = &spawner; }

    /// Forgets those made before, which stay where they are.
    void SpawnProducts(const std::string& id);
    /// Draws None or Cash.
    void ActivatePaymentObject() { PaymentObject->SetPaymentType(PaymentType(Random::Below(0, 2))); }

    std::vector<Ref<StoreProductObject>> Products;
    Ref<::PaymentObject> PaymentObject;
    int count = 0;
    /// For the keys 1 and 2. The catalogue has neither of these, so a scene sets its own.
    std::string firstId = "test1", secondId = "test2";

private:
    void OnUpdate() override;
    void HandToCounter();

    StoreProductSpawner* _spawner = nullptr;
};

}
