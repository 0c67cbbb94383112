#pragma once

#include "engine/physics/RigidBody.h"

namespace engine
{

/// Gives the bones of a person bodies, capsules and joints, and returns the body of the hips. `figure` holds the
/// skeleton in its rest pose: upright, arms hanging, facing forward. It starts switched off, when it costs nothing.
/// The default mass is light on purpose: a blow of 140 N s throws the figure a few metres.
RigidBody& BuildRagdoll(Node& figure, float mass = 35);

/// Lets the bones fall, or hands them back to the animation: sets each one's body kinematic and its collider enabled.
void SetRagdollLimp(Node& figure, bool isLimp);

}
