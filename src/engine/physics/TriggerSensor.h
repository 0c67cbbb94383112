#pragma once

#include "engine/core/Event.h"
#include "engine/physics/Collider.h"

namespace engine
{

namespace detail
{
class Sensors;
}

/// Tells, after each physics step, which colliders overlap those of its node, where either of the two is a trigger.
/// So it serves a zone as well as whoever walks through zones, and neither side needs a body. On the node of a
/// body (a kinematic one will do) it speaks for all that body's colliders, and these never report each other.
///
///     node->GetOrAdd<TriggerSensor>().OnEnter.Subscribe(this, [this](const Collider& other) { ... });
class TriggerSensor final : public Behaviour
{
public:
    /// What it notices, as far as the layer matrix allows. Set it before the first physics step.
    LayerMask layers = LayerMask::All();

    Event<Collider> OnEnter;
    /// Every step, after all exits and enters.
    Event<Collider> OnStay;
    /// Also when either side is switched off, or the other one is destroyed.
    Event<Collider> OnExit;

private:
    friend class detail::Sensors;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _isStale = true; }

    bool _isStale = true;
    std::vector<Ref<Collider>> _own;
    /// Oldest first.
    std::vector<Ref<Collider>> _inside;
};

}
