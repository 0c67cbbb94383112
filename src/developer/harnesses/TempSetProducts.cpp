/*
 * Polls the keys once a frame and keeps the latest batch of products until it is handed over.
 */
#include "developer/harnesses/TempSetProducts.h"

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "floor/checkout/BoxOfficeMiniGame.h"

namespace GamePlayMech
{

void TempSetProducts::OnUpdate()
{
    if (Input::WasPressed(Key::T))
        HandToCounter();
    if (Input::WasPressed(Key::Digit1))
        SpawnProducts("test1");
    if (Input::WasPressed(Key::Digit2))
        SpawnProducts("test2");
}

void TempSetProducts::SpawnProducts(const std::string& id)
{
    Products.clear();
    // The spawner can come back empty, and such a result is not listed, so the batch may be
    // smaller than `count`.
    for (int i = 0; i < count; ++i)
        if (const Ref<StoreProductObject> product = _spawner->SpawnStoreProduct(id, node))
            Products.push_back(product);
}

void TempSetProducts::HandToCounter()
{
    // Looked up at each press. With no counter in the scene the batch stays listed.
    const auto counter = Scenes::FindFirst<BoxOfficeMiniGame>();
    // The counter takes the list itself, and empties it as it scans.
    if (counter)
        counter->SetProductList(std::exchange(Products, {}));
}

}
