/*
 * Defines the choices that the game's systems share: the controls, the player's current activity,
 * what can be gained and how change is given.
 */
#pragma once

#include "engine/Engine.h"

namespace Quendal
{

enum class ControllerType
{
    PC,
    Mobile
};

/// What the player is doing.
enum class Mode
{
    Free,
    InInventoryLocating,
    InMechanicSelecting,
    ReadingNote,
    InSellerList,
    HoldingForOrdering
};

enum class CollactableType
{
    Money,
    Experience
};

enum class GivingChangeOption
{
    Keyboard,
    Banknotes,
    Both
};

}
