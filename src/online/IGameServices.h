#pragma once

#include "engine/core/Object.h"
#include "engine/tasks/Task.h"

#include <string>

namespace online
{

/// The game-services account of the device.
class IGameServices : public engine::Object
{
public:
    /// Whether the player is now known. Only a manual attempt may ask the player anything.
    virtual engine::Task<bool> Authenticate(bool manually) = 0;
    /// The code with which IAuthentication signs that player in.
    virtual engine::Task<std::string> RequestServerSideAccess() = 0;
};

}
