/*
 * Holds the scene's Player; the string only names it in messages.
 */
#pragma once

#include "app/refs/BaseRef.h"

class Player;

class PlayerRef : public BaseRef<Player>
{
public:
    PlayerRef() : BaseRef("Player") {}
};
