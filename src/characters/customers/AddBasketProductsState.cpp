/*
 * Repeats a search for a stocked shelf, a walk to it and the taking of one product, until the
 * wanted number is reached or no stock is found. A customer with something in the basket goes on
 * to pay; one with nothing goes to NoProductState.
 */
#include "characters/customers/AddBasketProductsState.h"

#include "characters/customers/NPCClient.h"
#include "characters/customers/NoProductState.h"
#include "characters/customers/PayProductsState.h"
#include "characters/motion/WalkToShelf.h"
#include "engine/animation/Animator.h"
#include "floor/checkout/BasketProducts.h"
#include "floor/products/StoreProductObject.h"
#include "floor/racks/InteractableStash.h"
#include "floor/racks/RacksModule.h"

namespace StateMachine::NPC::States
{

Task<> AddBasketProductsState::Run()
{
    while (_takeProducts > 0)
    {
        const Ref<InteractableStash> shelf = _racksModule.FindNotEmptyRackStash();
        if (!shelf && DidntTookMinAmountProduct())
            co_return _npcClient.SetState<NoProductState>();
        // A customer who wants three products and finds only two leaves the loop here and pays for
        // two.
        if (!shelf)
            break;
        if (co_await WalkToShelf(this, _npcClient.Motion(), shelf))
            co_await TakeProduct(shelf);
        // After a failed walk or an emptied shelf, this puts the next search off to a later frame.
        co_await NextFrame();
    }
    _npcClient.SetState<PayProductsState>();
}

Task<> AddBasketProductsState::TakeProduct(Ref<InteractableStash> shelf)
{
    const Ref<StoreProductObject> product = shelf->DequeFirstOrDefaultStoreProduct();
    // The shelf may have been emptied during the walk; the number still to take then stays as it
    // was.
    if (!product)
        co_return;
    _npcClient.BasketProducts->In(*product);
    _npcClient.Animator->SetTrigger("PickUp");
    co_await Seconds(2);
    co_await NextFrame();
    --_takeProducts;
}

bool AddBasketProductsState::DidntTookMinAmountProduct() const
{
    return _npcClient.BasketProducts->Count() == 0;
}

}
