#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"
#include "engine/render/debug/Gizmos.h"

namespace StateMachine::NPC
{

/// One point of the graph that people and cars follow.
class AIPoint : public Behaviour
{
public:
    enum class WayPointType
    {
        None,
        Market,
        StartEndCars,
        StartEndCharacters
    };

    Vec3 Position() const { return node->Position(); }
    int ConnectorsCount() const { return static_cast<int>(ConnectorPoints.size()); }
    AIPoint& GetRandomConnectorPoint() const { return *Random::Pick(ConnectorPoints); }

    /// Has every connector link back to this point.
    void MakeLinksTwoWay()
    {
        for (const Ref<AIPoint>& other : ConnectorPoints)
            if (other && std::ranges::count(other->ConnectorPoints, Ref(this)) == 0)
                other->ConnectorPoints.push_back(this);
    }

    /// Cars take the first, and the path search prefers earlier ones.
    std::vector<Ref<AIPoint>> ConnectorPoints;
    /// Of its links, drawn among the developer gizmos.
    Color connectorColor{1, 0.92156863f, 0.015686275f, 1};

private:
    void OnEnable() override
    {
        Gizmos::OnDraw().Subscribe(WhileEnabled(), [this] {
            for (const Ref<AIPoint>& other : ConnectorPoints)
                if (other)
                    Gizmos::Line(Position(), other->Position(), connectorColor);
        });
    }
};

}
