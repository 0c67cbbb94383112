/*
 * Runs one attack at a time as a coroutine: PerformAttack starts Attack while _canAttack is set,
 * and Attack clears it until the cooldown ends. The victim is looked up 0.1 seconds into the
 * swing, so it may differ from what was selected at the start.
 */
#include "floor/weapon/WeaponController.h"

#include "app/audio/AudioController.h"
#include "app/audio/AudioDataConfig.h"
#include "floor/selection/SelectionSystemController.h"
#include "floor/weapon/AttackAnimator.h"
#include "floor/weapon/IAttackable.h"

void WeaponController::Construct(SelectionSystemController& selectionSystemController)
{
    _selectionSystemController = selectionSystemController;
}

void WeaponController::PerformAttack()
{
    if (_canAttack)
        Attack();
}

Task<> WeaponController::Attack()
{
    AttackAnimator::Instance().ToggleWeaponModel(true);
    // Cleared before the first wait, so a PerformAttack during the swing does nothing.
    _canAttack = false;
    AttackAnimator::Instance().Attack();
    co_await RealSeconds(0.1);

    if (const Ref<IAttackable> victim = GetOn<IAttackable>(_selectionSystemController->CurrentSelectable))
    {
        AudioController::CreateSoundBuilder().WithVolume(0.7f).WithRandomPitch().Play(
            AudioDataConfig::Instance().PanHitSound);
        victim->OnAttack();
    }
    // Counts from the hit: with the default of 1, the next attack is possible about 1.1 seconds
    // after this one began.
    co_await RealSeconds(attackCooldown);

    AttackAnimator::Instance().ToggleWeaponModel(false);
    _canAttack = true;
}
