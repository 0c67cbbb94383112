#pragma once

#include "engine/navigation/NavAgent.h"
#include "playtest/harness/Playtest.h"

namespace playtest::velmora
{

/// Watches how near the people on their feet come to the player, and those who wait at the counter to each other.
class Elbowroom : public Object
{
public:
    explicit Elbowroom(Playtest& test);

    /// Reports the nearest of each, and fails unless everybody kept out of the player's body and out of each other's.
    void Check() const;

private:
    void Measure();

    Playtest& _test;
    /// Looked for now and then: finding them is no work for every frame.
    std::vector<Ref<NavAgent>> _people;
    int _framesToSearch = 0;
    float _nearestToPlayer = 100;
    float _nearestInQueue = 100;
    float _nearestPeople = 100;
};

}
