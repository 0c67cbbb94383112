/*
 * Gives floor tests the booted store's parts under short names, along with helpers that add racks
 * and boxes, move the player, read the save and restart. The helpers reach the running game
 * through its services at each call, so they work again after Reboot, while references taken
 * before it belong to the old run.
 */
#pragma once

#include "GameTest.h"
#include "LookInput.h"
#include "app/refs/InteractableHandlerRef.h"
#include "economy/currency/GoldModule.h"
#include "economy/products/StoreProductConfigs.h"
#include "engine/render/Camera.h"
#include "floor/delivery/DeliveryModule.h"
#include "floor/interaction/InteractableHandler.h"
#include "floor/placement/ObjectPlaceable.h"
#include "floor/placement/ObjectPlacerController.h"
#include "floor/player/Player.h"
#include "floor/racks/InteractableStash.h"
#include "floor/racks/RackGroup.h"
#include "floor/racks/RacksModule.h"

/// The real store, with words for putting things into it.
class FloorTest : public GameTest
{
protected:
    static constexpr const char *Cereal = "product25", *Pasta = "product26", *Cola = "product2";
    static constexpr const char* Shelving = "rackShelvingSmall";

    static const StoreProductStruct& Record(const char* id) { return StoreProductConfigs::GetStoreProduct(id); }
    static DeliveryModule& Delivery() { return Service<DeliveryModule>(); }
    static ObjectPlacerController& Placer() { return Service<ObjectPlacerController>(); }
    static InteractableHandler& Hands() { return Service<InteractableHandlerRef>().Value(); }
    static std::vector<Ref<RackGroup>> Racks() { return Service<RacksModule>().GetSceneRackGroups(); }
    static Decimal Money() { return Service<GoldModule>().GetSoftCurrency().Value(); }

    static RackGroup& AddRack(Vec3 position = {4, 0, 8})
    {
        return RackGroup::Create(Record(Shelving), {.position = position});
    }

    // Delivers one box holding that many products and opens it.
    static Ref<InteractableProductsBox> AddOpenBox(const char* id, int count = 12)
    {
        // A copy, so that the count changes for this box and not in the catalogue.
        StoreProductStruct record = Record(id);
        record.countOnStack = count;
        const auto box = Delivery().DeliveryProductBox(record, {}, {});
        box->isOpen.Set(true);
        return box;
    }

    /// What the save holds now.
    template <class Record>
    static std::vector<Record> SavedRecords()
    {
        // Here Record is the type of the saved records, which hides the function of that name; its
        // SaveName picks the list. A save without that list reads as an empty one.
        const auto text = Saved(SaveKey::PlacementObjectData).stringContainer.GetValue(Record::SaveName);
        return Json::Parse(text.value_or("[]")).template As<std::vector<Record>>();
    }

    static Node& Body() { return *Find<Player>().node; }
    static Vec3 Eye() { return Camera::Main()->node->Position(); }

    static void StandAt(Vec3 feet)
    {
        // Keeps the body's present height and takes only x and z from the point.
        Body().SetPosition({feet.x, Body().Position().y, feet.z});
        RunFor(0.2);
    }

    /// Turns the view there by look input, and waits for it to settle.
    static void LookAt(Vec3 point)
    {
        TurnViewTowards(point);
        RunFor(1);
    }

    // Quits and starts again from what is saved, then gives the restore 2 s to fill the floor.
    void Reboot()
    {
        Restart();
        Boot();
        RunFor(2);
    }
};
