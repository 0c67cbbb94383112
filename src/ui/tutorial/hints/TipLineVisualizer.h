#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"
#include "engine/navigation/NavPath.h"
#include "engine/render/LineRenderer.h"

namespace UI::Tutorial
{

/// Draws the way from its node to a target on the floor.
class TipLineVisualizer : public Behaviour, public Singleton<TipLineVisualizer>
{
public:
    void SetNewTargetPosition(Vec3 position);
    void DisableTargetNavigation();
    /// Nothing when there is no floor to walk on anywhere near.
    static std::optional<Vec3> GetNearestNavMeshPoint(Vec3 point);

    Ref<LineRenderer> line;

private:
    void OnCreate() override { BecomeInstance(); }
    void OnDisable() override { _targetPosition = Vec3(0); }
    Task<> Repeat();

    /// Zero for none.
    Vec3 _targetPosition{0};
    NavPath _path;
    Task<> _loop;
};

}
