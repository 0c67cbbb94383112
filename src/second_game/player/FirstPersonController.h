/*
 * Holds the tuning values and the state of the player's movement, which the update, the jump timer
 * and the footsteps share.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterCollider.h"
#include "engine/render/Camera.h"

namespace Quendal
{

/// Walks, sprints and jumps, and turns the body with the camera.
class FirstPersonController final : public Behaviour, public Singleton<FirstPersonController>
{
public:
    void Jump();
    Routine ResetJump();
    void Play_Player_Walk();

    float MoveSpeed = 4;
    float SprintSpeed = 6;
    float SpeedChangeRate = 10;
    float JumpHeight = 1.2f;
    float Gravity = -15;
    bool Grounded = true;
    // A negative value lifts the sphere: its centre is 0.14 above the node, and with a radius of
    // 0.5 it reaches 0.36 below it.
    float GroundedOffset = -0.14f;
    float GroundedRadius = 0.5f;
    LayerMask GroundLayers;
    Ref<Node> Camera;
    // False for the second after a jump, whether or not the player has landed.
    bool canJump = true;
    Ref<ClipPlayer> animation_Hand;
    Ref<AudioSource> audioSourceWalk;
    double LastTimeWalkSound = 0;
    float WalkSoundPeriod = 0.5f;
    double lastStaminaSpendTime = 0;
    // Can be true while Sprint returns false, when a tool or a box is in hand; the footsteps go by
    // it.
    bool isRunning = false;

private:
    void OnCreate() override { BecomeInstance(); }
    void OnStart() override { _controller = node->Require<CharacterCollider>(); }
    void OnUpdate() override;
    void OnLateUpdate() override;
    void Fall();
    void Move();
    /// Spends stamina while a sprint is asked for; true when that makes the player faster.
    bool Sprint();

    float _speed = 0;
    float _verticalVelocity = 0;
    float _terminalVelocity = 53;
    Ref<CharacterCollider> _controller;
    Vec2 _input{0};
};

}
