#pragma once

#include "engine/EngineTest.h"
#include "engine/physics/Physics.h"

/// A flat ground of 70 by 70 metres whose top is at height 0.
class YardTest : public EngineTest
{
protected:
    YardTest() { Block({0, -0.5f, 0}, {70, 1, 70}); }

    Node& Block(Vec3 center, Vec3 size)
    {
        Node& block = yard.Child("Block").SetPosition(center);
        block.Add<BoxCollider>(size);
        return block;
    }

    Node& yard = NewNode("Yard");
};
