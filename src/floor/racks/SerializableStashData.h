#pragma once

#include "app/Namespaces.h"
#include "engine/core/Json.h"

namespace GamePlayMech
{

/// What one shelf holds, as it is saved.
struct SerializableStashData
{
    int stashIndex = 0;
    /// Empty for an empty shelf.
    std::string stashProductId;
    int count = 0;
    JSON_FIELDS(stashIndex, stashProductId, count)

    bool operator==(const SerializableStashData&) const = default;
};

}
