/*
 * Two ways to turn a view ray into one candidate: the registered entry best aligned with the ray,
 * or what the physics ray hits. A new Check replaces the earlier result.
 */
#include "floor/selection/Selectors.h"

#include "engine/physics/Physics.h"

namespace Systems::SelectionSystem
{

void ResponsiveSelector::Check(const Ray& ray)
{
    _selection = nullptr;
    float best = _threshold;
    const Vec3 view = Normalized(ray.direction);
    for (const auto& [selectable, display] : *Selectables)
    {
        const float alignment = glm::dot(view, Normalized(selectable->Transform()->Position() - ray.origin));
        if (display)
            display->LookPercentage = alignment;
        // An alignment equal to the threshold is rejected, and of two equally aligned entries the
        // earlier one stays.
        if (alignment <= best)
            continue;
        best = alignment;
        _selection = selectable;
    }
}

void RayCastSelector::Check(const Ray& ray)
{
    const std::optional<RayHit> hit = Physics::Raycast(ray);
    _selectable = hit ? hit->node->Get<ISelectable>() : nullptr;
}

}
