/*
 * Remembers in the preferences that an object was used, and removes it at the next start.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/storage/Preferences.h"
#include "second_game/game/SavedKeys.h"

namespace Quendal
{

/// A one-off object: once used, it stays gone.
class ObjectStatusTracker final : public Behaviour
{
public:
    explicit ObjectStatusTracker(std::string id) : ItemUniqueID(std::move(id)) {}

    void DestroyObjectForever()
    {
        // Saved before the half-second delay, not after it. Objects that share an id also share
        // this mark, so ids have to differ.
        SaveInt(ItemUniqueID, 1);
        node->DestroyAfter(0.5f);
    }

    std::string ItemUniqueID;

private:
    void OnStart() override
    {
        if (!ItemUniqueID.empty() && Preferences::GetInt(ItemUniqueID) == 1)
            node->Destroy();
    }
};

}
