/*
 * Moves the player once a frame from fall velocity, a ground check and walking input. Fall works
 * with the ground check of the frame before, and Move joins the vertical and level speeds in a
 * single collider move. Sprint drains the stamina that HeroPlayerScript refills, and the body's
 * yaw follows the camera in the late update.
 */
#include "second_game/player/FirstPersonController.h"

#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/physics/Physics.h"
#include "second_game/game/AdvancedGameManager.h"
#include "second_game/game/AudioManager.h"
#include "second_game/game/Cooldown.h"
#include "second_game/player/FPSHandRotator.h"
#include "second_game/player/HeroPlayerScript.h"
#include "second_game/player/items/ItemType.h"
#include "second_game/player/touch/SimpleJoystick.h"
#include "second_game/ui/GameCanvas.h"

namespace Quendal
{

void FirstPersonController::OnUpdate()
{
    Fall();
    Grounded = Physics::CheckSphere(node->Position() - Axis::Up * GroundedOffset, GroundedRadius, GroundLayers,
                                    Physics::Triggers::Ignore);
    Move();
}

void FirstPersonController::OnLateUpdate()
{
    const Vec3 own = node->Angles();
    // Only the yaw is taken over, so looking up or down does not tilt the body.
    node->SetAngles({own.x, Camera->Angles().y, own.z});
}

void FirstPersonController::Fall()
{
    if (!Game().IsMobile() && Input::WasReleased(Key::Space))
        Jump();
    // A small downward speed holds the player to the ground and keeps gravity from piling up while
    // standing.
    if (Grounded && _verticalVelocity < 0)
        _verticalVelocity = -2;
    if (_verticalVelocity < _terminalVelocity)
        _verticalVelocity += Gravity * Time::Delta();
}

void FirstPersonController::Jump()
{
    if (!canJump)
        return;
    Grounded = false;
    // The launch speed that just reaches JumpHeight: 1.2 * -2 * -15 is 36, which gives 6.
    _verticalVelocity = std::sqrt(JumpHeight * -2 * Gravity);
    Sounds().Play_Jump();
    ResetJump();
}

Routine FirstPersonController::ResetJump()
{
    canJump = false;
    co_await Seconds(1);
    canJump = true;
}

void FirstPersonController::Move()
{
    // Sprint reads _input, so it must be set first.
    _input = Game().IsMobile() ? SimpleJoystick::Instance().Value() : Input::MoveAxes();
    const bool hasInput = glm::dot(_input, _input) >= 1e-10f;
    const float target = Sprint() ? SprintSpeed : hasInput ? MoveSpeed : 0;
    // From 0 towards a target of 4, a frame of 0.02 s brings 0.8.
    _speed = std::nearbyint(Lerp(_speed, target, Time::Delta() * SpeedChangeRate) * 1000) / 1000;

    if (hasInput)
        Play_Player_Walk();
    else
        animation_Hand->Stop();

    // Normalizing keeps a diagonal step from being faster than a straight one.
    const Vec3 direction = Normalized(node->Right() * _input.x + node->Forward() * _input.y);
    if (_controller->IsEnabled())
        _controller->Move((direction * _speed + Axis::Up * _verticalVelocity) * Time::Delta());
}

bool FirstPersonController::Sprint()
{
    const bool isMobile = Game().IsMobile();
    const bool isAskedFor =
        isMobile ? std::max(std::abs(_input.x), std::abs(_input.y)) > 0.75f : Input::IsHeld(Key::LeftShift);
    if (!isAskedFor)
    {
        // On a keyboard the pace changes back only as the key comes up.
        if (isMobile || Input::WasReleased(Key::LeftShift))
            isRunning = false;
        return false;
    }
    isRunning = Hero().Stamina > 4;
    if (!isRunning)
    {
        if (!Sounds().IsPlaying())
            Sounds().Play_Audio_Breathing();
        return false;
    }

    // Costs up to 20 stamina a second on mobile and 10 on a keyboard.
    if (TakeTurn(lastStaminaSpendTime, isMobile ? 0.05 : 0.1))
    {
        Hero().Stamina -= 1;
        Hud().UpdateStamina();
    }
    // With a tool or a box the stamina is still spent, but the pace aimed for is no more than
    // MoveSpeed.
    return Tools().Current_HandType == Hand_Type::Free && !Hero().isHoldingBox;
}

void FirstPersonController::Play_Player_Walk()
{
    if (!TakeTurn(LastTimeWalkSound, WalkSoundPeriod))
        return;
    audioSourceWalk->pitch = Random::Between(1, 1.5f);
    audioSourceWalk->Play();
    animation_Hand->Play("Walk");
    // Drawn anew after a step, so footsteps are uneven, and closer together when running.
    WalkSoundPeriod = isRunning ? Random::Between(0.25f, 0.5f) : Random::Between(0.4f, 0.75f);
}

}
