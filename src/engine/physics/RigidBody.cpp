/*
 * Fronts a Bullet body held by a proxy, converting vectors at the border and angular speeds
 * between degrees and radians. The body is simulated only while it is enabled and not kinematic.
 * Velocities and forces are ignored when kinematic or not finite, and otherwise wake the body.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/detail/BodyProxy.h"

namespace engine
{

using detail::FromBullet;
using detail::ToBullet;

RigidBody::RigidBody() : _proxy(std::make_unique<detail::BodyProxy>(*this)) {}

RigidBody::~RigidBody() = default;

RigidBody& RigidBody::SetKinematic(bool isKinematic)
{
    if (std::exchange(_isKinematic, isKinematic) == isKinematic)
        return *this;
    _proxy->Halt();
    if (IsRunning())
        _proxy->SetSimulated(!isKinematic);
    return *this;
}

Vec3 RigidBody::Velocity() const
{
    return FromBullet(_proxy->bullet.getLinearVelocity());
}

void RigidBody::SetVelocity(Vec3 velocity)
{
    // Setting the velocity that it already has returns early, so a sleeping body is not woken for
    // nothing.
    if (_isKinematic || velocity == Velocity() || !IsFinite(velocity))
        return;
    _proxy->bullet.setLinearVelocity(ToBullet(velocity));
    _proxy->Wake();
}

Vec3 RigidBody::AngularVelocity() const
{
    return glm::degrees(FromBullet(_proxy->bullet.getAngularVelocity()));
}

void RigidBody::SetAngularVelocity(Vec3 velocity)
{
    if (_isKinematic || freezeRotation || !IsFinite(velocity))
        return;
    _proxy->bullet.setAngularVelocity(ToBullet(glm::radians(velocity)));
    _proxy->Wake();
}

void RigidBody::AddForce(Vec3 force)
{
    if (_isKinematic || force == Vec3(0) || !IsFinite(force))
        return;
    // Calls add up in the proxy instead of replacing each other.
    _proxy->force += force;
    _proxy->Wake();
}

bool RigidBody::IsSleeping() const
{
    return !_proxy->bullet.isActive();
}

void RigidBody::OnEnable()
{
    _proxy->SetSimulated(!_isKinematic);
}

void RigidBody::OnDisable()
{
    _proxy->Halt();
    _proxy->SetSimulated(false);
}

}
