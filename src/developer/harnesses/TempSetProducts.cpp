#include "developer/harnesses/TempSetProducts.h"

#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "floor/checkout/BoxOfficeMiniGame.h"
#include "floor/grid/GridObject.h"

namespace GamePlayMech
{

void TempSetProducts::OnUpdate()
{
    if (Input::WasPressed(Key::T))
        HandToCounter();
    if (Input::WasPressed(Key::Digit1))
        SpawnProducts(firstId);
    if (Input::WasPressed(Key::Digit2))
        SpawnProducts(secondId);
}

void TempSetProducts::SpawnProducts(const std::string& id)
{
    for (const Ref<StoreProductObject>& unused : std::exchange(Products, {}))
        unused->node->Destroy();
    for (int i = 0; i < count; ++i)
        if (const Ref<StoreProductObject> product = _spawner->SpawnStoreProduct(id, node))
        {
            product->node->SetLocalPosition(Axis::Right * product->GridObject()->Size().x * float(i));
            Products.push_back(product);
        }
}

void TempSetProducts::HandToCounter()
{
    const auto counter = Scenes::FindFirst<BoxOfficeMiniGame>();
    if (Products.empty() || !counter || counter->SaleStage() != BoxOfficeMiniGame::Stage::Empty)
        return;
    for (const Ref<StoreProductObject>& product : Products)
    {
        product->node->SetParent(counter->node);
        product->node->SetPosition(counter->FreePositionBeforeScanning()).SetLocalRotation(NoRotation);
    }
    counter->SetProductList(std::exchange(Products, {}));
}

}
