#pragma once

#include "engine/Engine.h"

/// The room that an object takes in a Grid.
class GridObject : public Behaviour
{
public:
    Vec3 Size() const { return size; }
    void SetSize(Vec3 newSize) { size = newSize; }

private:
    Vec3 size{1};
};
