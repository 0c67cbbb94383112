#pragma once

#include "app/refs/BaseRef.h"

class BoxOfficeMiniGame;

class BoxOfficeMiniGameRef : public BaseRef<BoxOfficeMiniGame>
{
public:
    BoxOfficeMiniGameRef() : BaseRef("BoxOfficeMiniGame") {}
};
