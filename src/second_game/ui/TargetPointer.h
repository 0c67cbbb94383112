#pragma once

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

namespace Quendal
{

/// Draws an arrow over its target or, when that is out of view, at the screen's edge. Pixels start top-left here.
class TargetPointer final : public Behaviour, public Singleton<TargetPointer>
{
public:
    struct Arrow
    {
        Vec2 center;
        /// Clockwise from pointing right.
        float degrees;
    };

    /// Nothing when there is no arrow to draw.
    std::optional<Arrow> Locate();
    /// Where the line from the middle of the screen to that point leaves it, half an arrow inside.
    Vec2 ProjectToEdge(float x, float y) const;
    static float CalculateAngle(float x1, float y1, float x2, float y2);

    TexturePtr arrow;
    /// Where the picture itself points.
    float arrowDegrees = 0;
    float size = 30;
    Ref<Node> PointedTarget;
    bool hoverOnScreen = true;
    float distanceAbove = 20;
    /// The width of the band of the view in which a target behind the camera is not shown.
    float blindSpot = 0.5f;
    float hoverAngle = 270;
    float xCenter = 0;
    float yCenter = 0;
    float halfSize = 0;
    float screenSlope = 0;
    bool errorless = false;
    Ref<Camera> cam;

private:
    void OnCreate() override;
    void Draw();
};

}
