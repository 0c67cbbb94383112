/*
 * Drives the rigid body by forces, with the work split between two callbacks. The frame update
 * caps the speed and picks the state, which sets the speed. The physics step runs footsteps and
 * head bob, then pushes along the last input. Jumps and sprinting come in as input events, heard
 * only while this is enabled.
 */
#include "floor/player/PlayerMove.h"

#include "app/audio/AudioController.h"
#include "app/pause/GamePause.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "floor/input/GameActions.h"

void PlayerMove::OnCreate()
{
    BecomeInstance();
    _rigidbody = node->Require<RigidBody>();
    _rigidbody->freezeRotation = true;
    _haveJumps = _config.MaxJumps;
    playerSteps.Init(*this);
    playerHeadBobWithStabilization.Init(*this);
}

void PlayerMove::OnEnable()
{
    GameActions& actions = GameActions::Instance();
    actions.JumpAction.OnPerformed.Subscribe(WhileEnabled(), [this] { OnJumpPerformed(); });
    actions.SprintAction.OnStarted.Subscribe(WhileEnabled(), [this] { OnSprintStarted(); });
    actions.SprintAction.OnCanceled.Subscribe(WhileEnabled(), [this] { OnSprintCanceled(); });
    PlayerSteps::OnStep->Subscribe(WhileEnabled(), [this](Foot foot) { playerFootsteps.PlayFootStep(foot); });
    // A sprint key pressed or let go while this was disabled raised no event here, so the key
    // itself is asked.
    Running = actions.SprintAction.IsPressed();
}

bool PlayerMove::Grounded() const
{
    // The ray starts at the node's position and reaches 0.2 beyond half the height: a height of 2
    // gives 1.2.
    return Physics::Raycast({node->Position(), Axis::Down}, _config.PlayerHeight * 0.5f + 0.2f).has_value();
}

void PlayerMove::OnUpdate()
{
    LimitSpeed();
    const bool isGrounded = Grounded();
    ChooseState(isGrounded);
    _rigidbody->drag = isGrounded ? _config.GroundDrag : 0;
}

void PlayerMove::LimitSpeed()
{
    if (const Vec3 velocity = _rigidbody->Velocity(); glm::length(velocity) > MoveSpeed)
        _rigidbody->SetVelocity(Normalized(velocity) * MoveSpeed);
}

void PlayerMove::ChooseState(bool isGrounded)
{
    // State and speed are set together, as the cap and the push both rely on the speed matching
    // the state. The first case that fits wins, so a dash goes on through the air.
    const auto enter = [this](MovementState state, float speed) {
        State = state;
        MoveSpeed = speed;
    };
    if (Dashing)
        enter(MovementState::Dashing, _config.DashSpeed);
    else if (!isGrounded)
        enter(MovementState::Air, std::max(_config.WalkSpeed, _config.SprintSpeed));
    else if (Running)
        enter(MovementState::Sprinting, _config.SprintSpeed);
    else
        enter(MovementState::Walking, _config.WalkSpeed);
}

void PlayerMove::OnPhysicsStep()
{
    playerSteps.Run();
    playerHeadBobWithStabilization.Run();
    if (State == MovementState::Dashing)
        return;

    MoveDirection = node->Forward() * _moveDirection.y + node->Right() * _moveDirection.x;
    // Normalizing makes a diagonal push no stronger than a straight one.
    _rigidbody->AddForce(Normalized(MoveDirection) * (MoveSpeed * 10 * (Grounded() ? 1 : _config.AirMultiplier)));
}

void PlayerMove::OnJumpPerformed()
{
    if (GamePause::Pause() || !Grounded() || _haveJumps <= 0)
        return;
    --_haveJumps;
    // Vertical speed is cleared first, so that the impulse lifts equally whatever the body was
    // doing.
    _rigidbody->SetVelocity(Flat(_rigidbody->Velocity()));
    _rigidbody->AddImpulse(Axis::Up * _config.JumpForce);
    AudioController::CreateSoundBuilder().Play(_config.JumpSound);
    // Time refills the jumps, not landing.
    CallLater("ResetJump", _config.JumpCooldown, [this] { _haveJumps = _config.MaxJumps; });
}
