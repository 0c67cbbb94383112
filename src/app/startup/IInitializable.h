#pragma once

#include "app/Namespaces.h"
#include "engine/tasks/Task.h"

namespace Architecture
{

/// A start-up service: a behaviour of the bootstrap scene that the Bootstrapper runs in its turn.
class IInitializable
{
public:
    virtual ~IInitializable() = default;

    /// The next service starts when this has ended. It sets IsInited last.
    virtual engine::Task<> Initialize() = 0;

    bool IsInited = false;
};

}
