/*
 * Holds the state that the player's movement shares with its helpers for steps, footstep sounds
 * and head bob. Those are plain members, run by this behaviour rather than by the engine, and they
 * read the speed and the walking test back from it.
 */
#pragma once

#include "floor/player/PlayerControllerConfigurationSO.h"
#include "floor/player/PlayerFootsteps.h"
#include "floor/player/PlayerHeadBobWithStabilization.h"

namespace engine
{
class RigidBody;
}

/// Pushes the player's body over the floor.
class PlayerMove : public Behaviour, public Singleton<PlayerMove>
{
public:
    enum class MovementState
    {
        Walking,
        Sprinting,
        Dashing,
        Air
    };

    /// x to the right, y forward. Only the direction counts.
    void MovePlayer(Vec2 moveDirection) { _moveDirection = moveDirection; }

    bool Grounded() const;
    // MoveDirection changes only in the physics step, so this goes by the last push and not by the
    // newest input.
    bool IsWalkOnGround() const { return MoveDirection != Vec3(0) && Grounded(); }

    MovementState State = MovementState::Walking;
    /// Of the last push, in the world.
    Vec3 MoveDirection{0};
    // Both the cap on the body's speed and a factor of the push. ChooseState rewrites it every
    // frame.
    float MoveSpeed = 0;
    bool Dashing = false;
    bool Running = false;

    PlayerSteps playerSteps;
    PlayerFootsteps playerFootsteps;
    PlayerHeadBobWithStabilization playerHeadBobWithStabilization;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;

    void LimitSpeed();
    void ChooseState(bool isGrounded);
    void OnJumpPerformed();
    void OnSprintStarted() { Running = true; }
    void OnSprintCanceled() { Running = false; }

    // A reference, so tuning changed during play counts from the next read.
    const PlayerControllerConfigurationSO::MovementGroup& _config =
        PlayerControllerConfigurationSO::Instance().Movement;
    Ref<RigidBody> _rigidbody;
    int _haveJumps = 0;
    Vec2 _moveDirection{0};
};
