#pragma once

#include "app/Namespaces.h"
#include "characters/framework/NpcState.h"

class BoxOfficeMiniGameRef;
class RacksModule;

namespace StateMachine::NPC::States
{

/// Waits sadly by the checkout for the shelves to be filled, and leaves if they are not.
class NoProductState : public NpcState
{
public:
    NoProductState(NPCClient& npcClient, RacksModule& racksModule, BoxOfficeMiniGameRef& boxOfficeMiniGameRef)
        : _racksModule(racksModule), _boxOfficeMiniGameRef(boxOfficeMiniGameRef), _npcClient(npcClient)
    {
    }

    void Exit() override;

    bool IsFounded = false;

private:
    Task<> Run() override;
    Task<> WaitProductInRacks();

    static constexpr int _waitTime = 60;
    static constexpr float _stoppingDistance = 0.1f;
    RacksModule& _racksModule;
    BoxOfficeMiniGameRef& _boxOfficeMiniGameRef;
    NPCClient& _npcClient;
};

}
