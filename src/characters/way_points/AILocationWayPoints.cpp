/*
 * Keeps the way points by type and answers with single points or whole routes. A random route is
 * drawn from the list of one type and then handed to FindPath, which follows the connectors of the
 * points themselves, so it may pass through points of other types. Bad requests throw, while a
 * missing route is logged and comes back empty.
 */
#include "characters/way_points/AILocationWayPoints.h"

namespace StateMachine::NPC
{

const AILocationWayPoints::Points& AILocationWayPoints::GetWayPoints(AIPoint::WayPointType wayPointType) const
{
    const Points& points = WayPoints.at(wayPointType);
    if (points.empty())
        throw InvalidOperation("Points is null or empty");
    return points;
}

AIPoint& AILocationWayPoints::GetRandomPoint(AIPoint::WayPointType wayPointType) const
{
    if (wayPointType == AIPoint::WayPointType::None)
        throw InvalidOperation("Selected None way point. You cant use this way point type.");
    const Points& points = WayPoints.at(wayPointType);
    if (points.empty())
        throw InvalidOperation("PatrolPoints is empty!");
    return *Random::Pick(points);
}

Vec3 AILocationWayPoints::GetRandomPositionPoint(AIPoint::WayPointType wayPointType) const
{
    return GetRandomPoint(wayPointType).Position();
}

AILocationWayPoints::Points AILocationWayPoints::GetPathFromStartToRandomFinish(AIPoint::WayPointType wayPointType,
                                                                                Ref<AIPoint> startPoint) const
{
    // A copy, because the start is struck from it below.
    Points finishes = GetWayPoints(wayPointType);
    if (finishes.size() < 2)
        throw InvalidOperation("Not enough points to create a path");
    if (!startPoint)
        startPoint = Random::Pick(finishes);
    // Without this the walk could end where it began.
    std::erase(finishes, startPoint);
    return FindPath(*startPoint, *Random::Pick(finishes));
}

AILocationWayPoints::Points AILocationWayPoints::FindPath(AIPoint& start, AIPoint& end) const
{
    // A breadth-first search: `parents` records how each point was first reached and also marks it
    // as seen, so loops in the graph end. The frontier grows during the walk, hence the index.
    std::vector<AIPoint*> frontier{&start};
    std::map<AIPoint*, AIPoint*> parents{{&start, nullptr}};
    for (std::size_t i = 0; i < frontier.size() && !parents.contains(&end); ++i)
        for (const Ref<AIPoint>& next : frontier[i]->ConnectorPoints)
            if (next && next->node->IsActiveInHierarchy() && parents.emplace(next.Get(), frontier[i]).second)
                frontier.push_back(next.Get());

    if (!parents.contains(&end))
    {
        Log::Error("No path found from {} to {}", start.node->name, end.node->name);
        return {};
    }
    Points path;
    // Runs back from the end to the start, whose parent is null. For A-B-C the path grows as C,
    // then B C, then A B C.
    for (AIPoint* point = &end; point; point = parents[point])
        path.insert(path.begin(), point);
    return path;
}

}
