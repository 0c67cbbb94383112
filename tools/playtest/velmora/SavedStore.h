#pragma once

#include "floor/placement/PlacementRecords.h"
#include "playtest/harness/Playtest.h"

namespace playtest::velmora
{

/// A store as an earlier game would have left it.
///
///     SavedStore store{.money = 5000, .level = 9, .licenses = {"NPC_Cashier"}};
///     store.AddRack("rackShelvingBig", {"product25", "product26"}).Enter(test);
struct SavedStore
{
    /// Thirty big racks of every kind, each shelf full, and every product licence.
    static SavedStore Full();

    /// On the next spot of the HallPlan, with one full shelf for each product named.
    SavedStore& AddRack(const std::string& rackId, const std::vector<std::string>& productIds = {});
    /// A full box, or a rack's box, on the pavement.
    SavedStore& AddBox(const std::string& productId);

    /// Writes the save files that the data folder lacks. For the sign-in screen.
    void Provide() const;
    /// Launches the game on these saves and plays offline, until everything is back on its shelf.
    void Enter(Playtest& test) const;

    int money = 1000;
    int level = 1;
    std::vector<std::string> licenses;
    std::vector<RackLoaderData> racks;
    std::vector<BoxLoaderData> boxes;
};

/// Until the player has control and the saved shelves are filled again.
void WaitForFloor(Playtest& test);

}
