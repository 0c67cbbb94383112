#pragma once

#include "app/Namespaces.h"
#include "engine/core/Json.h"
#include "floor/trash/TrashContainer.h"

namespace MiniGames::TrashMiniGame
{

struct TrashSaveData
{
    /// One flag for each spot: whether a bag stands there.
    std::vector<bool> ContainerOccupied;

    JSON_FIELDS(ContainerOccupied)
};

/// A set of trash spots, with its bags and its record.
struct TrashData
{
    std::vector<Template> trashPrefabs;
    std::vector<Ref<TrashContainer>> trashContainers;
    TrashSaveData trashSaveData;
};

}
