#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"

namespace MiniGames::TrashMiniGame
{

/// Dirt that a cleaner can walk up to and remove.
class ICleanable
{
public:
    virtual ~ICleanable() = default;

    virtual Ref<Node> Transform() const = 0;
    virtual void OnStartCleanUp() = 0;
    virtual void OnEndCleanUp() = 0;

    Event<> OnCleaned;
};

}
