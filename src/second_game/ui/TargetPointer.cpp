/*
 * Finds where the arrow to PointedTarget belongs and draws it with the immediate GUI. On each draw
 * Locate refreshes the camera and the screen measures, then chooses between hovering at the target
 * and sitting on the screen's edge. ProjectToEdge reads those measures, so it depends on Locate
 * having run.
 */
#include "second_game/ui/TargetPointer.h"

#include "engine/core/Geometry.h"
#include "engine/render/ImmediateGui.h"

namespace Quendal
{

void TargetPointer::OnCreate()
{
    BecomeInstance();
    ImmediateGui::OnDraw().Subscribe(this, &TargetPointer::Draw);
}

void TargetPointer::Draw()
{
    if (const auto shown = Locate())
        ImmediateGui::Picture(arrow, shown->center - halfSize, Vec2(size), shown->degrees - arrowDegrees,
                              shown->center);
}

std::optional<TargetPointer::Arrow> TargetPointer::Locate()
{
    cam = node->Get<Camera>();
    errorless = cam && arrow;
    if (!PointedTarget || !errorless)
        return {};

    const Vec2 view = cam->PixelSize();
    xCenter = std::floor(view.x / 2);
    yCenter = std::floor(view.y / 2);
    halfSize = size / 2;
    screenSlope = view.y / view.x;

    // With hoverAngle 270, theta is 90: cosine 0 and sine 1, so the arrow aims at a point
    // distanceAbove over the target.
    const float theta = hoverAngle - 180, cosine = std::cos(glm::radians(theta)), sine = std::sin(glm::radians(theta));
    Vec3 seen =
        cam->WorldToViewport(PointedTarget->Position() + (node->Right() * cosine + node->Up() * sine) * distanceAbove);
    const bool isBehind = seen.z < 0;
    if (isBehind)
        seen *= Vec3(-1, -1, 1);
    if (seen.z == 0 || (isBehind && std::min(std::abs(seen.x - 0.5f), std::abs(seen.y - 0.5f)) <= blindSpot / 2))
        return {};

    // The viewport counts y from the bottom, pixels from the top: 0.75 of a view 1080 high becomes
    // 270.
    const Vec2 point(seen.x * view.x, view.y - seen.y * view.y);
    if (isBehind || !Rect{Vec2(0), view}.Contains(point))
        return Arrow{ProjectToEdge(point.x, point.y), CalculateAngle(xCenter, yCenter, point.x, point.y)};
    if (!hoverOnScreen)
        return {};
    // At theta 90 the centre lies half an arrow above the point and the angle is 90, straight
    // down.
    return Arrow{point + Vec2(cosine, -sine) * halfSize, 180 - theta};
}

Vec2 TargetPointer::ProjectToEdge(float x, float y) const
{
    const Vec2 center(xCenter, yCenter), way = Vec2(x, y) - center;
    // A way steeper than the screen's diagonal leaves through the top or bottom, otherwise through
    // a side.
    const int axis = std::abs(way.y) > screenSlope * std::abs(way.x) ? 1 : 0;
    // Zero here means the point is the centre itself; it would divide by zero below.
    if (way[axis] == 0)
        return center;
    // On 1920 by 1080 with size 30, a way of (100, 80) from (960, 540) is stretched by 525 / 80 to
    // (1616.25, 1065).
    Vec2 edge = center + way * (center[axis] - halfSize) / std::abs(way[axis]);
    // The far border is the view's own, which the whole-pixel middle misses by one on an odd size.
    edge[axis] = way[axis] < 0 ? halfSize : cam->PixelSize()[axis] - halfSize;
    return edge;
}

float TargetPointer::CalculateAngle(float x1, float y1, float x2, float y2)
{
    // Wraps the angle into -90 to 270: up and left, -135, becomes 225.
    return Repeat(glm::degrees(std::atan2(y2 - y1, x2 - x1)) + 90, 360) - 90;
}

}
