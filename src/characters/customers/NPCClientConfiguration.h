#pragma once

#include "app/Namespaces.h"
#include "app/values/Range.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Random.h"

namespace StateMachine::NPC::Configurations
{

struct NPCClientConfiguration
{
    static NPCClientConfiguration& Instance()
    {
        return engine::DataAsset::Get<NPCClientConfiguration>("Configurations/NPCClientConfiguration");
    }

    int GetRandomTakeProducts() const { return engine::Random::Below(TakeProducts.min, TakeProducts.max); }

    /// How many products a customer comes for; `max` is left out. The counter has room for six.
    PositiveRange TakeProducts{{1, 5}};
    JSON_FIELDS(TakeProducts)
};

}
