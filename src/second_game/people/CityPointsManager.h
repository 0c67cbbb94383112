/*
 * Hands out random spawn points, stroll targets and doors from three lists, through a single
 * shared instance.
 */
#pragma once

#include "engine/Engine.h"

namespace Quendal
{

/// Where the customers appear, stroll to and live.
class CityPointsManager final : public Behaviour, public Singleton<CityPointsManager>
{
public:
    Vec3 GetRandomSpawnPoint() const
    {
        // Spreads arrivals by up to 1.5 units along both ground axes, so that customers sharing a
        // point seldom start on one spot.
        const Vec3 point = Random::Pick(SpawnPoints)->Position();
        return point + Vec3{Random::Between(-1.5f, 1.5f), 0, Random::Between(-1.5f, 1.5f)};
    }

    Ref<Node> GetRandomTargetPoint() const { return Random::Pick(TargetPoints); }
    Ref<Node> GetRandomDoor() const { return Random::Pick(Doors); }

    std::vector<Ref<Node>> SpawnPoints;
    std::vector<Ref<Node>> TargetPoints;
    std::vector<Ref<Node>> Doors;

private:
    void OnCreate() override { BecomeInstance(); }
};

}
