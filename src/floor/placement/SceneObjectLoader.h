#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"
#include "engine/core/Geometry.h"
#include "floor/placement/PlacementRecords.h"

class DeliveryModule;
struct StoreProductStruct;

namespace Systems::PlaceableObjectSystem
{

/// Makes the saved boxes and racks again when the store starts. A bad record is skipped, and the rest restored.
class SceneObjectLoader : public Behaviour
{
public:
    void Construct(DeliveryModule& deliveryModule, SaveLoadService& saveLoadService,
                   ObjectPlacerController& objectPlacer, TutorialModule& tutorialModule);

    Ref<Node> tutorialBoxTransform;
    Ref<Node> tutorialRackTransform;
    /// Where the player can get to. A box that was saved outside comes back at the delivery point.
    Bounds grounds;

private:
    void OnStart() override;
    void OnDestroy() override;
    template <class Record>
    void RestoreAll();
    void Restore(const BoxLoaderData& record);
    void Restore(const RackLoaderData& record);
    Task<> SpawnTutorialObject();
    void SpawnTutorialBox(const StoreProductStruct& product);
    void SpawnTutorialRack(const StoreProductStruct& product);

    Ref<DeliveryModule> _deliveryModule;
    Ref<SaveLoadService> _saveLoadService;
    Ref<ObjectPlacerController> _objectPlacer;
    Ref<TutorialModule> _tutorialModule;
};

}
