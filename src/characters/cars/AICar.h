#pragma once

#include "app/Namespaces.h"
#include "characters/way_points/AIPoint.h"

namespace AI::Cars
{

/// Drives on for ever, from each way point to its first connector. At a point without one it parks.
class AICar : public Behaviour
{
public:
    void Init(AIPoint& starterWayPoint);

    std::vector<Ref<Node>> carSkins;

private:
    void OnUpdate() override;
    void SetRandomCarSkin();
    static Ref<AIPoint> GetNextTargetPoint(const AIPoint& from);
    void RotateToMoveDiraction();
    bool IsDestinated() const;

    Ref<AIPoint> _currentWayPoint;
    Ref<AIPoint> _targetWayPoint;
    float _speed = 5;
};

}
