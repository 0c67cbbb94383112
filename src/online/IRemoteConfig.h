#pragma once

#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/tasks/Task.h"

namespace online
{

enum class ConfigOrigin
{
    Default,
    Cached,
    Remote
};

class IRemoteConfig : public engine::Object
{
public:
    /// Raises OnFetchCompleted, or throws RequestFailed.
    virtual engine::Task<> Fetch(engine::Json userAttributes, engine::Json appAttributes) = 0;
    /// The fetched values by key; null before the first fetch.
    virtual const engine::Json& Values() const = 0;

    engine::Event<ConfigOrigin> OnFetchCompleted;
};

}
