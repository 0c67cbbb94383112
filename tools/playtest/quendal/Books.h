#pragma once

#include "playtest/quendal/Bot.h"

#include <map>
#include <optional>

namespace Quendal
{
class CivilianController;
class SellableObject;
}

namespace playtest::quendal
{

/// Accounts for every change of the money, the furniture and the goods, from frame to frame and across restarts.
class Books
{
public:
    explicit Books(Playtest& test) : _test(test) {}

    /// For every frame in town. Fails when something came from nowhere or went missing.
    void Audit();

    int sales = 0;

private:
    /// A product that may rightly leave the game: one in a basket, or one that a load found no slot for.
    struct Leaver
    {
        Ref<SellableObject> product;
        std::string boxName;
        Ref<CivilianController> customer;
        /// As it was when it was scanned.
        int price = 0;
        bool isScanned = false;
        bool isStolen = false;
    };

    struct Page
    {
        Ref<Node> town;
        int money = 0;
        /// The rent and the money bag.
        int oneOffs = 0;
        bool isCashierPaid = false;
        bool isCleanerPaid = false;
        /// Stored or placed, by the name of the equipment. For order boxes: their products, wherever those are.
        std::map<std::string, int> owned;
        std::vector<Leaver> leavers;
    };

    /// A thief who speaks as the basket goes was caught and pays, or got away a moment before and only chats.
    struct Suspect
    {
        Ref<CivilianController> thief;
        /// When the line to judge by began.
        double spokenAt = 0;
        int price = 0;
        bool hasPaid = false;
    };

    Page Count() const;
    void CountLeavers(Page& page) const;
    /// Writes the products that have gone off the last page, and answers with what was paid for them.
    int BookLeavers();
    /// What has been paid for all that is new.
    int BookPurchases(const Page& page) const;
    /// Once the suspect's line is typed out, it has to be an apology if and only if they paid. Another line that
    /// follows too soon leaves the question open.
    void HearOut();

    Playtest& _test;
    std::optional<Page> _last;
    std::optional<Suspect> _suspect;
};

}
