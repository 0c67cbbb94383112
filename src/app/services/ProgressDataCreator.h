/*
 * Defines the item records of the progress table in two forms, one that goes to and from JSON and
 * one that holds a loaded icon. Both share the fields of ProgressItem.
 */
#pragma once

#include "engine/core/Json.h"
#include "engine/render/Texture.h"

/// The records of the remote table "ProgressDataConfig", for the tools that prepare it.
struct ProgressDataCreator
{
    struct ProgressItem
    {
        std::string id, name;
        int levelForAvailable = 0, price = 0;
        std::string idForUnlock;
        float deliverySpeed = 0, cleanUpSpeed = 0, cookingSpeed = 0;
        float npcStaffCookSpeed = 0, npcStaffCleanSpeed = 0, npcStaffBartenderSpeed = 0;
    };

    struct ProgressItemSerializable : ProgressItem
    {
        std::string iconKey;

        // Lists the inherited fields too, since ProgressItem declares none for JSON. A new field
        // there must be added here to be part of the JSON.
        JSON_FIELDS(id, name, levelForAvailable, price, iconKey, idForUnlock, deliverySpeed, cleanUpSpeed, cookingSpeed,
                    npcStaffCookSpeed, npcStaffCleanSpeed, npcStaffBartenderSpeed)
    };

    // Holds the texture itself where the serializable form has a key.
    struct ProgressItemEditor : ProgressItem
    {
        engine::TexturePtr icon;
    };

    struct ProgressDataConfig
    {
        std::vector<ProgressItemSerializable> progressItems;

        JSON_FIELDS(progressItems)
    };
};
