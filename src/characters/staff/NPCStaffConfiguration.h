#pragma once

#include "app/Namespaces.h"
#include "engine/core/DataAsset.h"

namespace StateMachine::NPC::Configurations
{

struct NPCStaffConfiguration
{
    static NPCStaffConfiguration& Instance()
    {
        return engine::DataAsset::Get<NPCStaffConfiguration>("Configurations/NPCStaffConfiguration");
    }

    /// The seconds that the cashier takes over a payment.
    float CustomerServiceTime = 1.5f;
    JSON_FIELDS(CustomerServiceTime)
};

}
