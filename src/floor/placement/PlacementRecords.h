/*
 * Plain records that carry boxes and racks to and from the save as JSON. Positions and angles go
 * through SerializableVector3, which converts to and from the engine's vector. Equality compares
 * field by field, floats exactly.
 */
#pragma once

#include "app/Namespaces.h"
#include "engine/core/Math.h"
#include "floor/racks/SerializableStashData.h"

namespace Systems::PlaceableObjectSystem
{

struct SerializableVector3
{
    float x = 0, y = 0, z = 0;
    JSON_FIELDS(x, y, z)

    static SerializableVector3 From(engine::Vec3 vector) { return {vector.x, vector.y, vector.z}; }
    engine::Vec3 ToVector3() const { return {x, y, z}; }
    bool operator==(const SerializableVector3&) const = default;
};

/// A product box or a rack box, as it is saved.
struct BoxLoaderData
{
    // The key under which SceneObjectLoader looks up the JSON list of these records, so a changed
    // name no longer finds older saves.
    static constexpr const char* SaveName = "BoxLoaderData";

    SerializableVector3 position;
    SerializableVector3 rotationEuler;
    std::string productId;
    int productCount = 0;
    JSON_FIELDS(position, rotationEuler, productId, productCount)

    bool operator==(const BoxLoaderData&) const = default;
};

/// A rack and its shelves, as they are saved.
struct RackLoaderData
{
    static constexpr const char* SaveName = "RackLoaderData";

    SerializableVector3 position;
    SerializableVector3 rotationEuler;
    std::string rackId;
    std::vector<SerializableStashData> stashes;
    JSON_FIELDS(position, rotationEuler, rackId, stashes)

    bool operator==(const RackLoaderData&) const = default;
};

}
