#pragma once

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace Quendal
{

/// What loose boxes and order boxes share: hanging before the camera, and being thrown.
class CarriedBox : public Behaviour
{
public:
    bool isHolding = false;
    Ref<RigidBody> rigidbody;
    Ref<Collider> collider;
    Vec3 initialSize{1};

protected:
    void OnCreate() override;
    void PickUp(Vec3 beforeCamera, float scale);
    void Throw();

private:
    void SetHeld(bool held);
};

}
