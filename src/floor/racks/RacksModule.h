#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"

class StoreProductObject;

/// The racks in the store. A search asks them oldest first, and its answer is empty when none has what it wants.
class RacksModule : public Object
{
public:
    /// The id by which FindProduct means any product.
    static constexpr std::string_view DefaultIdProduct = "Default";

    void AddInScene(Ref<RackGroup> rackGroup) { _sceneRackGroups.push_back(rackGroup); }
    void RemoveInScene(const Ref<RackGroup>& rackGroup);
    std::vector<Ref<RackGroup>> GetSceneRackGroups() const { return _sceneRackGroups; }

    /// These two leave out a rack that is being moved.
    Ref<InteractableStash> FindFreeRackStash(const StoreProductObject& product) const;
    Ref<InteractableStash> FindNotEmptyRackStash() const;
    bool HaveProductInRacksStashes() const { return bool(GetFirstOrDefaultProductInRacksStashes()); }
    Ref<StoreProductObject> FindProduct(std::string_view idProduct) const;
    Ref<StoreProductObject> FindProductInRacksStashes(std::string_view idProduct) const;
    Ref<StoreProductObject> GetFirstOrDefaultProductInRacksStashes() const;

private:
    std::vector<Ref<RackGroup>> _sceneRackGroups;
};
