/*
 * Each aid supplies its own Draw, which the base class runs on every gizmo draw while the
 * behaviour is enabled.
 */
#include "developer/gizmos/GizmosTools.h"

#include "engine/navigation/NavAgent.h"
#include "engine/render/debug/Gizmos.h"

namespace GizmosTools
{

void Gizmo::OnEnable()
{
    Gizmos::OnDraw().Subscribe(WhileEnabled(), [this] { Draw(); });
}

void DebugDrawLine::Draw() const
{
    Gizmos::Line(node->Position(), node->Position() + node->Forward() * 50.0f);
}

void DebugNavigationAgent::Draw() const
{
    Vec3 from = node->Position();
    if (velocity)
        Gizmos::Line(from, from + agent->Velocity(), Colors::Green);
    if (desiredVelocity)
        Gizmos::Line(from, from + agent->DesiredVelocity(), Colors::Red);
    if (!path)
        return;
    // Starts at the node and moves `from` along: corners A and B give the lines node-A and A-B,
    // with a small sphere at both corners.
    for (const Vec3& corner : agent->Corners())
    {
        Gizmos::Line(std::exchange(from, corner), corner, Colors::Blue);
        Gizmos::Sphere(corner, 0.1f, Colors::Blue);
    }
}

void SphereGizmos::Draw() const
{
    // With drawSelected off, the sphere shows whether its node is selected or not.
    if (!drawSelected || Gizmos::IsSelected(node->name))
        Gizmos::Sphere(node->Position(), radius, color);
}

}
