#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace engine
{

class RigidBody;

namespace detail
{
class BodyProxy;
}

/// Hangs a body, at its node's origin, from a body above it in the tree. Bodies joined together do not collide.
struct Joint
{
    Ref<RigidBody> parent;
    /// The joint's axes in the space of each of the two nodes. They coincide in the rest pose.
    Quat axesInParent = NoRotation;
    Quat axes = NoRotation;
    /// How far it turns about those axes; about y by less than 90 degrees.
    Vec3 minAngles;
    Vec3 maxAngles;
};

/// Lets its node fall and be pushed. Its shape is that of the colliders on the node and below it.
/// The node is drawn between physics steps; setting its position or rotation moves the body there.
class RigidBody final : public Behaviour
{
public:
    RigidBody();
    ~RigidBody() override;

    /// Kilograms.
    float mass = 1;
    /// The share of the velocity that is lost per second; 10 stops a body within half a second.
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    /// For walkers: the body turns only with its node, and slides along floors and walls without friction.
    bool freezeRotation = false;
    /// Read when the body stops being kinematic.
    std::optional<Joint> joint;

    /// A kinematic body is not simulated and costs nothing: its colliders just follow their nodes.
    bool IsKinematic() const { return _isKinematic; }
    RigidBody& SetKinematic(bool isKinematic);

    // A kinematic body has no velocity and ignores all of these.

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Degrees per second about the world's axes.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    /// Newtons, during the next physics step.
    void AddForce(Vec3 force);
    void AddImpulse(Vec3 impulse) { SetVelocity(Velocity() + impulse / mass); }

    /// It has come to rest, and is left alone until something disturbs it.
    bool IsSleeping() const;

private:
    friend class detail::BodyProxy;

    void OnEnable() override;
    void OnDisable() override;

    bool _isKinematic = false;
    std::unique_ptr<detail::BodyProxy> _proxy;
};

}
