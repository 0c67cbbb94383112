#include "ui/pointers/PointerSystem.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widgets.h"
#include "ui/pointers/Pointer.h"
#include "ui/pointers/PointerIcon.h"

#include <ranges>

namespace Systems::PointerSystem
{

template <class Vector>
static Vector UnitOrZero(Vector vector)
{
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

/// Over its colliders and its labels.
static Vec3 TopOf(Node& object)
{
    Vec3 top = object.Position();
    for (const Ref<Collider>& collider : object.GetAll<Collider>())
        if (collider->IsRunning())
            top.y = std::max(top.y, collider->WorldBounds().max.y);
    for (const Ref<Canvas>& label : object.GetAllInTree<Canvas>())
        top.y = std::max(top.y, label->node->ToWorld({0, label->widget->LocalRect().max.y, 0}).y);
    return top;
}

Task<> PointerSystem::Initialize()
{
    Pointer::OnPointerEnabled->Subscribe(this, &PointerSystem::AddToList);
    Pointer::OnPointerDisabled->Subscribe(this, &PointerSystem::RemoveFromList);
    co_await NextFrame();
    IsInited = true;
    PlaceAfterEachFrame();
}

void PointerSystem::AddToList(const Ref<Pointer>& pointer)
{
    if (pointer && !_pointerIconsDictionary.contains(pointer))
        _pointerIconsDictionary[pointer] = {pointer, Instantiate<PointerIcon>(pointerPrefab, {.parent = canvasPoints})};
}

void PointerSystem::RemoveFromList(const Ref<Pointer>& pointer)
{
    const auto entry = _pointerIconsDictionary.extract(pointer);
    if (entry && entry.mapped().second)
        entry.mapped().second->node->Destroy();
}

// The camera finds its place after the late hooks.
Task<> PointerSystem::PlaceAfterEachFrame()
{
    for (;; PlaceIcons())
        co_await EndOfFrame();
}

static bool CoversAny(const Rect& footprint, const std::vector<Rect>& obstacles)
{
    return std::ranges::any_of(obstacles, [&](const Rect& obstacle) { return obstacle.Overlaps(footprint); });
}

/// In pixels.
static constexpr float SlideStep = 4;

void PointerSystem::PlaceIcons() const
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera || _pointerIconsDictionary.empty())
        return;
    const std::vector<Rect> obstacles = Obstacles();
    for (const auto& [pointer, icon] : _pointerIconsDictionary | std::views::values)
    {
        const Vec3 target = pointer->node->Position(), screenPos = camera->WorldToScreen(target);
        if (IsOnScreen(screenPos))
            DrawOnscreenIcon(*pointer, screenPos, *camera, *icon, obstacles);
        else
            DrawOffscreenIcon(target, *camera, Screen::Center(), *icon, obstacles);
    }
}

void PointerSystem::DrawOnscreenIcon(const Pointer& pointer, Vec3 screenPos, const Camera& camera, PointerIcon& icon,
                                     const std::vector<Rect>& obstacles) const
{
    float lift = std::max(camera.WorldToScreen(TopOf(*pointer.node)).y - screenPos.y, 0.0f);
    while (lift > 0 && CoversAny(icon.Footprint(screenPos, lift, NoRotation), obstacles))
        lift = std::max(lift - SlideStep, 0.0f);
    icon.SetLift(lift);
    icon.SetIconPosition(screenPos, NoRotation);
}

std::vector<Rect> PointerSystem::Obstacles()
{
    std::vector<Rect> rects;
    for (const Ref<PointerObstacle>& obstacle : Scenes::FindAll<PointerObstacle>())
        if (const Widget& widget = Widget::Of(*obstacle->node); Widgets::IsShown(widget))
            rects.push_back(widget.ScreenRect());
    return rects;
}

bool PointerSystem::IsOnScreen(Vec3 screenPos)
{
    const Vec2 size = Screen::Size();
    return screenPos.z > 0 && screenPos.x > 0 && screenPos.x < size.x && screenPos.y > 0 && screenPos.y < size.y;
}

void PointerSystem::DrawOffscreenIcon(Vec3 position, const Camera& camera, Vec2 center, PointerIcon& icon,
                                      const std::vector<Rect>& obstacles) const
{
    const Vec2 projection = GetProjection(camera, GetDirection(camera, position));
    const Quat rotation = GetRotation(projection);
    icon.SetLift(0);
    Vec2 place = GetEdgePosition(center, projection);
    // Along the line to the centre, so that it still lies on the side of its target.
    while (glm::distance(place, center) > SlideStep && CoversAny(icon.Footprint(place, 0, rotation), obstacles))
        place += glm::normalize(center - place) * SlideStep;
    icon.SetIconPosition(place, rotation);
}

Vec3 PointerSystem::GetDirection(const Camera& camera, Vec3 position)
{
    return UnitOrZero(position - camera.node->Position());
}

Vec2 PointerSystem::GetProjection(const Camera& camera, Vec3 direction)
{
    return UnitOrZero(Vec2(glm::dot(direction, camera.node->Right()), glm::dot(direction, camera.node->Up())));
}

Vec2 PointerSystem::GetEdgePosition(Vec2 center, Vec2 projection) const
{
    const Vec2 size = Screen::Size();
    const float radius = std::min(size.x, size.y) / 2 - borderOffset;
    return glm::clamp(center + projection * radius, Vec2(borderOffset), size - borderOffset);
}

Quat PointerSystem::GetRotation(Vec2 projection)
{
    return Euler(0, 0, glm::degrees(std::atan2(projection.y, projection.x)) + 90);
}

}
