/*
 * Picks the main camera and converts between world, viewport and pixels. HalfExtent holds the lens
 * arithmetic for both kinds of projection, so Projection, WorldToViewport and ScreenToWorld agree
 * on what is in view.
 */
#include "engine/render/Camera.h"

#include "engine/scene/Node.h"
#include "engine/scene/Screen.h"

namespace engine
{

Ref<Camera> Camera::Main()
{
    Camera* main = nullptr;
    // With >=, a later camera in the list wins over an earlier one of equal priority.
    for (Camera* camera : Running())
        if (!camera->overlay && !camera->target && (!main || camera->priority >= main->priority))
            main = camera;
    return main;
}

Vec2 Camera::PixelSize() const
{
    return target ? target->Size() : Screen::Size();
}

Mat4 Camera::View() const
{
    // Moves the world first and turns it second; the node's scale plays no part.
    return glm::translate(glm::mat4_cast(glm::inverse(node->Rotation())), -node->Position());
}

Mat4 Camera::Projection() const
{
    const Vec2 half = HalfExtent(nearPlane);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Vec3 Camera::WorldToViewport(Vec3 point) const
{
    const Vec3 seen = View() * Vec4(point, 1);
    // At depth 0 a perspective view has no extent, and the division below would be by zero.
    if (seen.z == 0 && !orthographic)
        return Vec3(0);
    return {Vec2(seen) / HalfExtent(seen.z) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const
{
    return WorldToViewport(point) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ScreenToWorld(Vec2 pixel, float depth) const
{
    return node->Position() + node->Rotation() * Vec3((pixel / PixelSize() * 2.0f - 1.0f) * HalfExtent(depth), depth);
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const
{
    const Vec3 origin = ScreenToWorld(pixel, 0);
    return {origin, Normalized(ScreenToWorld(pixel, 100) - origin)};
}

Ray Camera::CenterRay() const
{
    return {node->Position(), node->Forward()};
}

Vec2 Camera::HalfExtent(float depth) const
{
    const Vec2 pixels = PixelSize();
    const float aspect = pixels.x / pixels.y;
    const float height = orthographic ? orthographicSize : depth * std::tan(glm::radians(fieldOfView) / 2);
    // With `keptAspect` 1.6 on a screen of aspect 0.8, both halves double, so the width is that of
    // a 1.6 screen.
    return Vec2(aspect, 1) * height * std::max(1.0f, keptAspect / aspect);
}

}
