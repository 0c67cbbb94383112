#pragma once

#include "engine/Engine.h"

namespace engine
{
class NavAgent;
}

/// Aids that are drawn as debug lines while the gizmos are shown.
namespace GizmosTools
{

class Gizmo : public Behaviour
{
private:
    void OnEnable() override;
    virtual void Draw() const = 0;
};

/// A long line straight ahead.
class DebugDrawLine : public Gizmo
{
private:
    void Draw() const override;
};

class DebugNavigationAgent : public Gizmo
{
public:
    /// Green, red and blue.
    bool velocity = false, desiredVelocity = false, path = false;
    Ref<NavAgent> agent;

private:
    void Draw() const override;
};

class SphereGizmos : public Gizmo
{
public:
    Color color = Colors::Green;
    float radius = 1;
    /// Only while the console's "Select" has named its node.
    bool drawSelected = true;

private:
    void Draw() const override;
};

}
