#pragma once

#include "floor/selection/ResponsiveSelectableObject.h"

/// Makes a body selectable by its chest, wherever that has fallen. While it is disabled only a view straight at the
/// standing body selects it, so that nobody is hit in place of the shelf beside them.
class SelectableCharacter : public ResponsiveSelectableObject
{
public:
    Vec3 Focus() const override { return chest->Position(); }
    bool IsMadeOfChildren() const override { return true; }

    Ref<Node> chest;
};
