#pragma once

#include "floor/selection/ResponsiveSelectableObject.h"

/// Makes a body selectable by its chest, wherever that has fallen.
class SelectableCharacter : public ResponsiveSelectableObject
{
public:
    Vec3 Focus() const override { return chest->Position(); }
    bool IsMadeOfChildren() const override { return true; }

    Ref<Node> chest;
};
