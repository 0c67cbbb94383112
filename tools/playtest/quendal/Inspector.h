#pragma once

#include "playtest/quendal/Bot.h"

#include <map>

namespace playtest::quendal
{

/// Looks in every frame in town for states that the game must never be in.
class Inspector
{
public:
    explicit Inspector(Playtest& test) : _test(test) {}

    void Inspect();

private:
    void InspectControls();
    void InspectPlaces();
    void InspectCustomers();
    /// Fails once the condition has been false for that much game time on end.
    void ExpectWithin(double seconds, bool holds, const std::string& what);

    Playtest& _test;
    /// For how long each expectation has not been met.
    std::map<std::string, double> _unmet;
};

}
