#pragma once

#include "app/Namespaces.h"
#include "characters/way_points/AIPoint.h"

#include <map>

namespace StateMachine::NPC
{

/// The way points of the level, by type.
class AILocationWayPoints : public Behaviour, public Singleton<AILocationWayPoints>
{
public:
    using Points = std::vector<Ref<AIPoint>>;

    const Points& GetWayPoints(AIPoint::WayPointType wayPointType) const;
    AIPoint& GetRandomPoint(AIPoint::WayPointType wayPointType) const;
    Vec3 GetRandomPositionPoint(AIPoint::WayPointType wayPointType) const;

    /// To another point of that type; from a random one when no start is given.
    Points GetPathFromStartToRandomFinish(AIPoint::WayPointType wayPointType, Ref<AIPoint> startPoint = nullptr) const;
    /// The route of the fewest links, both ends included. Empty when there is none.
    Points FindPath(AIPoint& start, AIPoint& end) const;

    std::map<AIPoint::WayPointType, Points> WayPoints;

private:
    void OnAttach() override { BecomeInstance(); }
};

}
