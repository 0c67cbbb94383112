/*
 * Switches an obstacle between cut, with its shapes in _holes, and closed, with none. The NavWorld
 * calls Cut and Follow on every update. Cutting and closing both invalidate the mesh under the
 * holes, so that it gets rebuilt there.
 */
#include "engine/navigation/NavObstacle.h"

#include "engine/navigation/detail/NavWorld.h"
#include "engine/physics/Collider.h"

namespace engine
{
namespace
{

constexpr float RestSeconds = 0.3f;
constexpr float Tolerance = 0.03f;

bool IsNear(const Mat4& a, const Mat4& b)
{
    return std::ranges::all_of(std::array{0, 1, 2, 3}, [&](int i) { return glm::distance(a[i], b[i]) < Tolerance; });
}

}

void NavObstacle::OnEnable()
{
    _timeToRest = 0;
    detail::NavWorld::Get().obstacles.push_back(this);
}

void NavObstacle::OnDisable()
{
    Close();
    std::erase(detail::NavWorld::Get().obstacles, this);
}

void NavObstacle::Follow(float deltaTime)
{
    _timeToRest = std::max(_timeToRest - deltaTime, 0.0f);
    // Compared with the stored pose, not with the last frame, so a slow drift adds up until one
    // column is 0.03 off.
    if (IsNear(_pose, node->WorldMatrix()))
        return;
    Close();
    _pose = node->WorldMatrix();
    _timeToRest = RestSeconds;
}

void NavObstacle::Cut()
{
    if (_isCut || _timeToRest > 0)
        return;
    _isCut = true;
    _pose = node->WorldMatrix();
    if (_box)
        _holes.push_back(_box->PlacedBy(_pose, node->Rotation()));
    else
        for (const Ref<Collider>& collider : node->GetAll<Collider>())
            if (!collider->IsTrigger())
                _holes.push_back(collider->WorldShape());
    detail::NavWorld::Get().Invalidate(_holes);
}

void NavObstacle::Close()
{
    // This needs the bounds of the holes, so it comes before they are cleared.
    detail::NavWorld::Get().Invalidate(_holes);
    _holes.clear();
    _isCut = false;
}

}
