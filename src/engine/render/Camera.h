#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/Listed.h"
#include "engine/scene/Layers.h"

#include <optional>

namespace engine
{

/// Looks along its node's forward axis. The screen shows the main camera, and then every overlay camera.
class Camera final : public detail::Listed<Camera>
{
public:
    /// The running camera of the highest priority, the latest among equals, that is no overlay and has no target.
    static Ref<Camera> Main();

    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// On a screen narrower than this width to height, the view grows taller instead of losing its sides, as if the
    /// field of view were measured on a screen of this shape. Nothing when 0.
    float keptAspect = 0;
    float nearPlane = 0.08f;
    float farPlane = 300;
    bool orthographic = false;
    /// Half the height of an orthographic view, in metres.
    float orthographicSize = 5;
    LayerMask layers = LayerMask::All();
    int priority = 0;
    /// Draws its layers over the main camera's picture, so that what the player holds never sinks into a wall.
    /// Leave those layers out of the main camera's.
    bool overlay = false;
    /// A plain colour in place of the sky.
    std::optional<Color> background;
    /// Draws into this picture (see Texture::Create), a few times a second, and not to the screen.
    TexturePtr target;

    Vec2 PixelSize() const;
    Mat4 View() const;
    Mat4 Projection() const;

    /// x and y run 0..1 from the bottom-left corner; z is the depth in metres, negative behind the camera.
    Vec3 WorldToViewport(Vec3 point) const;
    /// The same with x and y in pixels.
    Vec3 WorldToScreen(Vec3 point) const;
    /// The point seen at that pixel, `depth` metres ahead.
    Vec3 ScreenToWorld(Vec2 pixel, float depth) const;
    /// Starts in the plane of the camera's node.
    Ray ScreenPointToRay(Vec2 pixel) const;
    /// Through the middle of the view.
    Ray CenterRay() const;

private:
    /// Half the width and height of what is seen at that depth.
    Vec2 HalfExtent(float depth) const;
};

}
