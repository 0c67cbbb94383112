#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"

/// Swings the pan at whatever is selected when it lands.
class WeaponController : public Behaviour, public Singleton<WeaponController>
{
public:
    void Construct(SelectionSystemController& selectionSystemController);

    /// Ignored until the last attack has cooled down.
    void PerformAttack();

    float attackCooldown = 1;

private:
    void OnStart() override { BecomeInstance(); }
    Task<> Attack();

    bool _canAttack = true;
    Ref<SelectionSystemController> _selectionSystemController;
};
