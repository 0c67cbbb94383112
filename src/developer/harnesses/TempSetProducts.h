#pragma once

#include "app/Namespaces.h"
#include "floor/checkout/PaymentObject.h"
#include "floor/products/StoreProductSpawner.h"

namespace GamePlayMech
{

/// Feeds the counter without a customer: the keys 1 and 2 make products where it stands, and T hands them over.
/// Neither "test1" nor "test2" is in the catalogue, so the keys make nothing in this store.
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

private:
    void OnUpdate() override;
    void HandToCounter();

    StoreProductSpawner* _spawner = nullptr;
};

}
