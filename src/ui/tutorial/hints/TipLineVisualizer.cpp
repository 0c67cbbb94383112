/*
 * Keeps a line drawn along the walkable path from its node to a target, recomputed every frame by
 * one coroutine. A target of Vec3(0) is the shared stop signal, which ends the loop at its next
 * check.
 */
#include "ui/tutorial/hints/TipLineVisualizer.h"

#include "engine/navigation/NavMesh.h"

namespace UI::Tutorial
{

void TipLineVisualizer::SetNewTargetPosition(Vec3 position)
{
    _targetPosition = position;
    line->SetEnabled(true);
    // A running loop picks up the new target on its next pass, so only a finished one is started
    // again.
    if (_loop.IsDone())
        _loop = Repeat();
}

void TipLineVisualizer::DisableTargetNavigation()
{
    _targetPosition = Vec3(0);
    line->SetEnabled(false);
}

Task<> TipLineVisualizer::Repeat()
{
    while (_targetPosition != Vec3(0))
    {
        const auto start = GetNearestNavMeshPoint(node->Position()), end = GetNearestNavMeshPoint(_targetPosition);
        if (!start || !end || !NavMesh::CalculatePath(*start, *end, _path) || _path.corners.empty())
            co_return;
        line->points = _path.corners;
        co_await NextFrame();
    }
}

std::optional<Vec3> TipLineVisualizer::GetNearestNavMeshPoint(Vec3 point)
{
    constexpr float Farthest = 4;
    // Tries radii of 0.1, 0.3, 0.5 and so on while below 4, so a close hit wins over a distant
    // one.
    for (float radius = 0.1f; radius < Farthest; radius += 0.2f)
        if (const auto found = NavMesh::NearestPoint(point, radius))
            return found;
    return std::nullopt;
}

}
