/*
 * Turns one interaction into either a pick-up or a throw, depending on what the hero holds.
 */
#pragma once

#include "engine/Engine.h"
#include "second_game/game/AudioManager.h"
#include "second_game/player/HeroPlayerScript.h"
#include "second_game/player/items/CarriedBox.h"

namespace Quendal
{

/// A loose box, to be carried to the bin.
class BoxScript final : public CarriedBox
{
public:
    void Interact()
    {
        // With another box in the arms neither branch runs, so a second one is not picked up.
        if (!isHolding && !Hero().isHoldingBox)
            PickUp({0, -0.5f, 0.4f}, 0.5f);
        else if (isHolding && Hero().isHoldingBox)
            Throw();
        Sounds().Play_Item_Grab();
    }
};

}
