/*
 * Holds the scene's BoxOfficeMiniGame; the string only names it in messages.
 */
#pragma once

#include "app/Namespaces.h"
#include "app/refs/BaseRef.h"

class BoxOfficeMiniGameRef : public BaseRef<BoxOfficeMiniGame>
{
public:
    BoxOfficeMiniGameRef() : BaseRef("MiniGames.BoxOfficeMiniGame.BoxOfficeMiniGame") {}
};
