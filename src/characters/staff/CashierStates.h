#pragma once

#include "app/Namespaces.h"
#include "characters/framework/NpcState.h"

class BoxOfficeMiniGameRef;

namespace StateMachine::NPC::States::Staff
{

class CashierState : public NpcState
{
public:
    CashierState(NpcBehaviour& npcBehaviour, BoxOfficeMiniGameRef& boxOfficeMiniGameRef)
        : _npcBehaviour(npcBehaviour), _boxOfficeMiniGameRef(boxOfficeMiniGameRef)
    {
    }

protected:
    NpcBehaviour& _npcBehaviour;
    BoxOfficeMiniGameRef& _boxOfficeMiniGameRef;
};

/// Walks to the register and takes it as soon as the player is not there.
class StandBehindCashRegisterState : public CashierState
{
public:
    using CashierState::CashierState;

private:
    Task<> Run() override;
};

/// Waits for a sale, which may be one that the player has left half done.
class IdleClientState : public CashierState
{
public:
    using CashierState::CashierState;
    void Exit() override;

private:
    Task<> Run() override;
};

/// Scans whatever is left and books the exact total.
class ServeCustomerState : public CashierState
{
public:
    using CashierState::CashierState;

private:
    Task<> Run() override;
    Task<> Reach();
};

}
