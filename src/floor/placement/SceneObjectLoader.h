#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"
#include "engine/core/Geometry.h"
#include "floor/placement/PlacementRecords.h"

class DeliveryModule;
class InteractableProductsBox;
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
    /// Where fresh tutorial boxes may stand: the hall's floor, whose every spot the player can get to.
    Bounds tutorialBoxRoom;

private:
    void OnStart() override;
    void OnDestroy() override;
    template <class Record>
    void RestoreAll();
    void Restore(const BoxLoaderData& record);
    void Restore(const RackLoaderData& record);
    Task<> SpawnTutorialObject();
    void SpawnTutorialBox(const StoreProductStruct& product);
    /// None when the hall has no room left for another box: it then stays at the tutorial spot.
    std::optional<Vec3> FreeTutorialBoxSpot(const InteractableProductsBox& box) const;
    void SpawnTutorialRack(const StoreProductStruct& product);

    Ref<DeliveryModule> _deliveryModule;
    Ref<SaveLoadService> _saveLoadService;
    Ref<ObjectPlacerController> _objectPlacer;
    Ref<TutorialModule> _tutorialModule;
};

}
