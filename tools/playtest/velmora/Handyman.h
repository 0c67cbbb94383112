#pragma once

#include "playtest/velmora/Newcomer.h"

namespace playtest::velmora
{

/// Finds a store in any state, and works towards its next sale one step at a time.
class Handyman : public Newcomer
{
public:
    using Newcomer::Newcomer;

    void DoWhatIsNeeded();
    /// Out of every window, with nothing in the hands.
    void GetFree();
    /// Something that a player might do, though not now.
    void Meddle();

private:
    void Trade();
    void Restock();
    void Buy(const std::string& productId);
    void PutAwayHeld();
    void WatchOffer();
    void Clamber();
};

}
