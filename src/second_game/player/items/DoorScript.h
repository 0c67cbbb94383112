#pragma once

#include "engine/Engine.h"

namespace Quendal
{

/// A door that keeps the player and the customers out while it is closed.
class DoorScript final : public Behaviour
{
public:
    void TryToOpen();
    Routine OpenTheDoor();

    bool isOpened = false;
    double LastTimeTry = 0;
};

}
