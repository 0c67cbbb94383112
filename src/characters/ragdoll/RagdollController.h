#pragma once

#include "engine/Engine.h"
#include "floor/weapon/IAttackable.h"

class DailyQuestModule;
class GameConfig;

namespace engine
{
class Animator;
class Collider;
class RigidBody;
}

/// On a body that can be knocked over. It lies for a while, gets up where it has landed and carries on.
class RagdollController : public Behaviour, public IAttackable
{
public:
    static constexpr float SecondsLying = 3, SecondsStandingUp = 1.5f;

    void Construct(GameConfig& gameConfig, DailyQuestModule& dailyQuestModule);
    void InitParent(Ref<Node> parent) { _parent = parent; }

    void OnAttack() override;
    void ToggleRagdoll(bool state);
    void ToggleColliders(bool state);
    void NpcCanTryToStand();
    void CancelStandUp();

    bool IsBeingCarried() const { return _isBeingCarried; }
    void SetIsBeingCarried(bool isBeingCarried);
    RigidBody& MainRigidbody() const { return *mainRigidbody; }

    Event<> OnStandUpCompleated;
    bool ragdollEnabled = false;
    /// The body of the hips.
    Ref<RigidBody> mainRigidbody;

private:
    void OnCreate() override;
    Routine TryToStand();
    Routine StandUp();
    void MoveParentUnderHips(float yaw);

    Ref<Animator> animator;
    /// The character's root, which stays behind while the bones fly.
    Ref<Node> _parent;
    std::vector<Ref<RigidBody>> _ragdollRigidbodies;
    Ref<Node> _hipsBone;
    Vec3 _hipsLocalPosition{0};
    Quat _hipsLocalRotation{1, 0, 0, 0};
    bool _isBeingCarried = false;
    Routine _standUpCoroutine;
    Routine _tryStandCoroutine;
    Ref<Collider> _capsuleCollider;
    GameConfig* _gameConfig = nullptr;
    Ref<DailyQuestModule> _dailyQuestModule;
};
