#pragma once

#include "app/Namespaces.h"
#include "playtest/velmora/Books.h"

#include <set>

class Quest;

namespace playtest::velmora
{

/// Books for a player who may do anything. They also follow sold racks and boxes, quests, offers, skipped deliveries,
/// the store's name and too much change.
class Auditor : public Books
{
public:
    explicit Auditor(Playtest& test);

    /// After every frame.
    void Inspect();

private:
    struct Moved
    {
        Ref<ObjectPlaceable> object;
        int price = 0, units = 0;
    };

    Decimal ChangeTooMuch() const override;
    void FollowMoved();
    void FollowQuests();
    void FollowName();
    /// These two explain a difference only if it is theirs to the unit, and only once for each delivery or ad.
    void FollowSkip();
    void FollowOffer();

    Moved _moved;
    std::set<std::shared_ptr<Quest>> _claimed;
    std::string _name;
    bool _maySkip = true;
    bool _hasWatchedAd = false;
    int _frames = 0;
};

}
