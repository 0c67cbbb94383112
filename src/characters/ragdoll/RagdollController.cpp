/*
 * Switches a character between animation and limp physics and brings it back to its feet. A hit
 * turns the ragdoll on and starts TryToStand, which counts the time on the ground and then turns
 * the ragdoll off; that starts StandUp, which ends by raising OnStandUpCompleated. Picking the
 * body up cancels both routines, and letting go of a limp one starts the count afresh.
 */
#include "characters/ragdoll/RagdollController.h"

#include "app/config/GameConfig.h"
#include "characters/avatars/CharacterAvatar.h"
#include "characters/framework/NPCStateMachine.h"
#include "characters/motion/NavMeshAgentController.h"
#include "economy/quests/DailyQuestModule.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Ragdoll.h"
#include "engine/render/Camera.h"
#include "floor/camera/CameraShake.h"

void RagdollController::Construct(GameConfig& gameConfig, DailyQuestModule& dailyQuestModule)
{
    _gameConfig = &gameConfig;
    _dailyQuestModule = dailyQuestModule;
}

void RagdollController::OnCreate()
{
    animator = node->Require<Animator>();
    _capsuleCollider = node->Require<CapsuleCollider>();
    _hipsBone = animator->Bone("Hips");
    // The hips' local pose is kept from creation, because StandUp needs it to undo what physics
    // has done to the bone.
    _hipsLocalPosition = _hipsBone->LocalPosition();
    _hipsLocalRotation = _hipsBone->LocalRotation();
    _ragdollRigidbodies = node->GetAllInTree<RigidBody>();
    // A parent already given through InitParent is kept.
    if (!_parent)
        InitParent(node->Parent());
}

void RagdollController::OnAttack()
{
    constexpr float Lift = 50;
    CameraShake::Instance().OnShake(0.15f, 0.15f);
    // Comes before the impulses, so that they push bodies that are already limp.
    ToggleRagdoll(true);
    mainRigidbody->AddImpulse(Axis::Up * Lift);
    mainRigidbody->AddImpulse(Camera::Main()->node->Forward() * _gameConfig->DataSO().NpcRagdollWeaponHitForce);
    NpcCanTryToStand();
    _dailyQuestModule->NotifyQuestProgress(QuestType::HitNpc, 1);
}

void RagdollController::ToggleRagdoll(bool state)
{
    // A fall ends a stand-up under way, but a body already lying goes on counting its time on the ground.
    _standUpCoroutine.Stop();
    ragdollEnabled = state;
    // True in both directions: the character still counts as knocked down while it gets up, and
    // StandUp clears this after its animation time.
    _parent->Require<NavMeshAgentController>().SetKnockedDown(true);

    animator->SetEnabled(!state);
    _capsuleCollider->SetEnabled(!state);
    node->Require<CharacterContainer>().NpcIndicator->node->SetActive(!state);
    ToggleColliders(state);
    if (!state)
        _standUpCoroutine = StandUp();
}

void RagdollController::ToggleColliders(bool state)
{
    SetRagdollLimp(*node, state);
}

void RagdollController::NpcCanTryToStand()
{
    // The last test keeps a second hit on a lying body from starting a second count.
    if (ragdollEnabled && !_isBeingCarried && !_tryStandCoroutine.IsRunning())
        _tryStandCoroutine = TryToStand();
}

void RagdollController::CancelStandUp()
{
    StopRoutines();
    _standUpCoroutine = _tryStandCoroutine = {};
}

void RagdollController::SetIsBeingCarried(bool isBeingCarried)
{
    _isBeingCarried = isBeingCarried;
    if (isBeingCarried)
        CancelStandUp();
    else
        NpcCanTryToStand();
}

Routine RagdollController::TryToStand()
{
    constexpr float GroundReach = 4;
    for (float elapsed = 0; elapsed < SecondsLying; co_await NextPhysicsStep())
    {
        const Ray down{_parent->Position(), Axis::Down};
        // One physics step without ground in reach sets the count back to 0, so 2.9 seconds of
        // lying followed by a moment in the air means another full 3 seconds.
        elapsed = Physics::Raycast(down, GroundReach) ? elapsed + Time::PhysicsStep() : 0;
    }
    ToggleRagdoll(false);
}

Routine RagdollController::StandUp()
{
    const float yaw = _hipsBone->Angles().y;
    // The parent is moved while the hips still show where the body landed. Only then are the node
    // and the hips reset locally, which would otherwise lose that place.
    MoveParentUnderHips(yaw);
    node->SetLocalPosition({}).SetLocalRotation(Quat(1, 0, 0, 0));
    _hipsBone->SetLocalPosition(_hipsLocalPosition).SetLocalRotation(_hipsLocalRotation);
    animator->SetTrigger("StandUpFromGround");
    co_await Seconds(SecondsStandingUp);

    _parent->Require<NavMeshAgentController>().SetKnockedDown(false);
    if (const auto character = _parent->Get<NPCStateMachine>())
        character->ResetState();
    // Raised last, so listeners find the character upright and its states already reset.
    OnStandUpCompleated();
}

void RagdollController::MoveParentUnderHips(float yaw)
{
    const Vec3 hips = _hipsBone->Position();
    _parent->SetPosition(hips).SetRotation(Euler(0, yaw, 0));
    _parent->Require<NavAgent>().Warp(hips);
}
