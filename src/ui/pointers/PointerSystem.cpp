/*
 * Keeps an icon for each Pointer that has announced itself, and places them all at the end of each
 * frame. Initialize subscribes to the static Pointer events, whose handlers add and remove entries
 * in _pointerIconsDictionary, then starts the endless placing task. A target in view has its icon
 * right on it, unrotated. For any other, a world direction is flattened onto the view, then turned
 * into a spot on the circle and an angle.
 */
#include "ui/pointers/PointerSystem.h"

#include "engine/scene/Screen.h"
#include "ui/pointers/Pointer.h"
#include "ui/pointers/PointerIcon.h"

#include <ranges>

namespace Systems::PointerSystem
{

template <class Vector>
static Vector UnitOrZero(Vector vector)
{
    // Dividing by a length of zero would give NaN, which would then spread into the icon's
    // position.
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

Task<> PointerSystem::Initialize()
{
    // Subscribing before the wait catches Pointers that are enabled during that frame.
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

void PointerSystem::PlaceIcons() const
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    for (const auto& [pointer, icon] : _pointerIconsDictionary | std::views::values)
    {
        const Vec3 target = pointer->node->Position(), screenPos = camera->WorldToScreen(target);
        if (IsOnScreen(screenPos))
            icon->SetIconPosition(screenPos, NoRotation);
        else
            DrawOffscreenIcon(target, *camera, Screen::Center(), *icon);
    }
}

bool PointerSystem::IsOnScreen(Vec3 screenPos)
{
    const Vec2 size = Screen::Size();
    // A point behind the camera can still project to x and y inside the screen, so z has to be
    // positive too.
    return screenPos.z > 0 && screenPos.x > 0 && screenPos.x < size.x && screenPos.y > 0 && screenPos.y < size.y;
}

void PointerSystem::DrawOffscreenIcon(Vec3 position, const Camera& camera, Vec2 center, PointerIcon& icon) const
{
    const Vec2 projection = GetProjection(camera, GetDirection(camera, position));
    icon.SetIconPosition(GetEdgePosition(center, projection), GetRotation(projection));
}

Vec3 PointerSystem::GetDirection(const Camera& camera, Vec3 position)
{
    return UnitOrZero(position - camera.node->Position());
}

Vec2 PointerSystem::GetProjection(const Camera& camera, Vec3 direction)
{
    // The forward part is dropped. A target straight behind therefore gives zero, which leaves its
    // icon at the centre.
    return UnitOrZero(Vec2(glm::dot(direction, camera.node->Right()), glm::dot(direction, camera.node->Up())));
}

Vec2 PointerSystem::GetEdgePosition(Vec2 center, Vec2 projection) const
{
    const Vec2 size = Screen::Size();
    // At 1920x1080 with an offset of 20 the radius is 540 - 20 = 520, so a target to the right
    // goes to (1480, 540).
    const float radius = std::min(size.x, size.y) / 2 - borderOffset;
    return glm::clamp(center + projection * radius, Vec2(borderOffset), size - borderOffset);
}

Quat PointerSystem::GetRotation(Vec2 projection)
{
    // Down is -90 degrees to atan2, and adding 90 leaves a picture that points down unturned. For
    // a target to the right, 0 + 90 turns it a quarter.
    return Euler(0, 0, glm::degrees(std::atan2(projection.y, projection.x)) + 90);
}

}
