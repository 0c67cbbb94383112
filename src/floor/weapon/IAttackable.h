#pragma once

/// Something that the player can hit with the pan.
class IAttackable
{
public:
    virtual ~IAttackable() = default;

    virtual void OnAttack() = 0;
};
