#pragma once

#include "app/Namespaces.h"
#include "characters/framework/NpcState.h"

class RacksModule;

namespace StateMachine::NPC::States
{

/// Takes products one by one, until the customer has enough or the shelves are empty.
class AddBasketProductsState : public NpcState
{
public:
    AddBasketProductsState(NPCClient& npcClient, int takeProducts, RacksModule& racksModule)
        : _takeProducts(takeProducts), _racksModule(racksModule), _npcClient(npcClient)
    {
    }

private:
    Task<> Run() override;
    Task<> TakeProduct(Ref<InteractableStash> shelf);
    bool DidntTookMinAmountProduct() const;

    /// Still to take, over all visits of this state.
    int _takeProducts;
    RacksModule& _racksModule;
    NPCClient& _npcClient;
};

}
