#pragma once

#include "engine/Engine.h"

namespace engine
{
class ClipPlayer;
}

/// Shows the swing of the pan.
class AttackAnimator : public Behaviour, public Singleton<AttackAnimator>
{
public:
    void Attack();
    void ToggleWeaponModel(bool state) { weaponModel->SetActive(state); }

    /// Has the clip "Attack".
    Ref<ClipPlayer> _animator;
    Ref<Node> weaponModel;

private:
    void OnStart() override { BecomeInstance(); }
};
