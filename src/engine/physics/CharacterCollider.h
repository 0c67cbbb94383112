#pragma once

#include "engine/core/Event.h"
#include "engine/physics/Collider.h"

namespace engine
{

struct CharacterHit
{
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    /// Of the move that led to it, at length 1.
    Vec3 moveDirection;
};

/// An upright capsule that the game moves itself: it slides along walls and climbs steps, and nothing pushes it.
/// It passes through the other colliders on its node and below it.
class CharacterCollider final : public CapsuleCollider
{
public:
    using CapsuleCollider::CapsuleCollider;

    float stepHeight = 0.3f;

    /// Moves the node as far as there is room. There is no gravity unless `motion` holds it.
    void Move(Vec3 motion);
    /// Whether the last move ended on something.
    bool IsGrounded() const { return _isGrounded; }

    /// At the end of a move, once for each collider that was in its way.
    Event<CharacterHit> OnHit;

private:
    /// Moves the capsule out of whatever it has sunk into; false when it was free already.
    bool PushOut(Shape& capsule, Vec3 moveDirection);

    bool _isGrounded = false;
    std::vector<CharacterHit> _hits;
};

}
