#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"

namespace Systems::ObjectGridSystem
{

/// The room that an object takes in a Grid.
class GridObject : public Behaviour
{
public:
    Vec3 Size() const { return size; }
    void SetSize(Vec3 newSize) { size = newSize; }

private:
    Vec3 size{1};
};

}
