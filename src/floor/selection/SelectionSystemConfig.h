#pragma once

#include "app/Namespaces.h"
#include "engine/core/DataAsset.h"

namespace Systems::SelectionSystem
{

struct SelectionSystemConfig
{
    static const SelectionSystemConfig& Instance()
    {
        return engine::DataAsset::Get<SelectionSystemConfig>("Configurations/SelectionSystemConfig");
    }

    /// From the camera to an object's pivot.
    float MaxSelectionDistance = 2;
    /// How long a picked-up object takes to reach the hands.
    float ObjectSnapTime = 0.5f;

    JSON_FIELDS(MaxSelectionDistance, ObjectSnapTime)
};

}
