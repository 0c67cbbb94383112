/*
 * Registers a sensor with the physics world and has its tree's colliders refreshed when it is
 * enabled.
 */
#include "engine/physics/TriggerSensor.h"

#include "engine/physics/detail/PhysicsWorld.h"

namespace engine
{

void TriggerSensor::OnCreate()
{
    detail::PhysicsWorld::Get().sensors.Add(*this);
}

void TriggerSensor::OnEnable()
{
    _isStale = true;
    detail::ColliderProxy::MarkTreeStale(*node);
}

}
