/*
 * Picks one selected object per frame and announces changes. A ray from the provider goes to each
 * selector, and the nearest candidate that is within reach and in sight wins. When the winner
 * differs from the last one, the outline response, the event subscribers and the object's own
 * response are told, in that order. The loop ends when the application quits.
 */
#include "floor/selection/SelectionSystemController.h"

#include "app/startup/ApplicationSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "floor/selection/OutlineSelectionResponse.h"
#include "floor/selection/RayProvider.h"
#include "floor/selection/SelectionSystemConfig.h"

namespace Systems::SelectionSystem
{

static float Reach()
{
    return SelectionSystemConfig::Instance().MaxSelectionDistance;
}

static bool IsInSight(const ISelectable& target, Vec3 eye)
{
    // The ray stops at the target's position, so things behind it cannot block it. Hitting nothing
    // counts as seen, as the position may lie outside any collider; hitting another node means
    // that the target is covered.
    const Vec3 way = target.Transform()->Position() - eye;
    const std::optional<RayHit> hit = Physics::Raycast({eye, Normalized(way)}, glm::length(way));
    return !hit || hit->node == target.Transform();
}

static bool IsReachable(const ISelectable& target, Vec3 eye)
{
    // The distance is tested first, which spares a raycast for objects out of reach.
    return glm::distance(eye, target.Transform()->Position()) <= Reach() && IsInSight(target, eye);
}

SelectionSystemController::SelectionSystemController()
    : _selectors{std::make_unique<ResponsiveSelector>(0.8f), std::make_unique<RayCastSelector>()},
      _selectionResponse(std::make_unique<OutlineSelectionResponse>()),
      _rayProvider(std::make_unique<CenterScreenRayProvider>())
{
}

SelectionSystemController::~SelectionSystemController() = default;

Task<> SelectionSystemController::RunEachFrame()
{
    while (!ApplicationSystem::IsQuitting())
    {
        const Ref<ISelectable> closest = FindClosest();
        if (closest != CurrentSelectable)
            Announce(CurrentSelectable, closest);
        CurrentSelectable = closest;
        co_await NextFrame();
    }
}

Ref<ISelectable> SelectionSystemController::FindClosest()
{
    const Ray ray = _rayProvider->CreateRay();
    Ref<ISelectable> closest;
    // Starts at no limit, so that the first candidate is judged by reach and sight alone.
    float closestDistance = Physics::Unlimited;
    for (const auto& selector : _selectors)
    {
        selector->Check(ray);
        const Ref<ISelectable> candidate = selector->GetSelectable();
        if (!candidate)
            continue;
        const float distance = glm::distance(ray.origin, candidate->Transform()->Position());
        // On equal distance the earlier selector's candidate stays, so an object that both name is
        // not checked for reach again once accepted. A rejected candidate leaves closestDistance
        // alone: if one at 1 is hidden, one at 1.5 can still win.
        if (distance >= closestDistance || !IsReachable(*candidate, ray.origin))
            continue;
        closest = candidate;
        closestDistance = distance;
    }
    return closest;
}

void SelectionSystemController::Announce(const Ref<ISelectable>& previous, const Ref<ISelectable>& current)
{
    if (previous)
    {
        _selectionResponse->OnDeselect(*previous);
        OnDeselected(previous);
        // Looked up after the subscribers have run, and skipped when the node carries no response
        // of its own.
        if (const auto response = GetOn<ISelectableResponse>(previous))
            response->OnDeselected();
    }
    if (current)
    {
        _selectionResponse->OnSelect(*current);
        OnSelected(current);
        if (const auto response = GetOn<ISelectableResponse>(current))
            response->OnSelected();
    }
}

}
