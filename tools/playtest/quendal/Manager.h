#pragma once

#include "playtest/quendal/Shopkeeper.h"

namespace playtest::quendal
{

/// A shopkeeper who finds their way to a sale from whatever state the game was left in.
class Manager : public Shopkeeper
{
public:
    using Shopkeeper::Shopkeeper;

    static bool IsInTown();
    /// Lifts every finger and key.
    void LetGo();
    /// Leaves the menu, every panel and the hologram.
    void RegainControl();
    /// One errand. It may fail, since the town does not hold still; the next call then tries again.
    void DoWhatIsNeeded();
    /// A shelf, a register and some goods have been bought.
    static bool OwnsTheBasics();

private:
    void LeaveOneScreen();
    // Each is false when there is nothing to do about it.
    bool EmptyHands();
    bool RentAndBuy();
    bool ClearTheFloor();
    bool Furnish();
    bool Serve();
    bool Restock();
    bool LowerPrices();
};

}
