/*
 * Creates products, works out their prices and removes them from the game. Both ways out go
 * through Unregister, which deletes the saved entry before the node itself is destroyed.
 */
#include "second_game/shop/SellableObject.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/storage/Preferences.h"
#include "engine/tasks/Timers.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "second_game/game/AdvancedGameManager.h"
#include "second_game/game/SavedKeys.h"
#include "second_game/shop/InventoryManager.h"
#include "second_game/shop/SavedEntry.h"

namespace Quendal
{

int ProductDefinition::GetSellingPrice()
{
    // A stored 0, like a missing key, means that the player has set no price, and SellingPrice
    // then stays as it was.
    if (const int chosen = Preferences::GetInt(Keys::SellingPrice + Name); chosen != 0)
        SellingPrice = chosen;
    return SellingPrice;
}

SellableObject& SellableObject::Create(const ProductDefinition& definition, const Placement& placement)
{
    const auto build = [&](Node& copy) {
        copy.Add<SellableObject>(definition);
        definition.recipe.build(copy);
    };
    return Instantiate<SellableObject>({definition.Name, build}, placement);
}

void SellableObject::OnStart()
{
    GetSellingPrice();
    // Whoever places a product for sale has two seconds to set putPoint; after that it counts as
    // lost and falls.
    After(this, 2, [this] {
        if (isAvailable && !putPoint)
            CollapseAndDestroy();
    });
}

bool SellableObject::IsAffordable()
{
    // The limit itself is too much: at a cost of 10 and a factor of 2, 19 passes and 20 does not.
    return isAvailable && GetSellingPrice() < BuyingPrice * Game().ProductsProfitLimitForBeingExpensiveTimes;
}

void SellableObject::Unregister()
{
    SavedEntry{Name, sellableObjectIndex}.Delete();
    Preferences::Save();
    Inventory().Unlist(*node);
}

void SellableObject::CollapseAndDestroy()
{
    // A trigger would fall through the floor, so the collider is made solid before the body is
    // added.
    node->Require<Collider>().SetTrigger(false);
    Unregister();
    node->GetOrAdd<RigidBody>();
    node->DestroyAfter(4);
}

void SellableObject::LeaveTheGame()
{
    Unregister();
    node->Destroy();
}

Task<> SellableObject::SlideTo(Ref<Node> place, float seconds)
{
    // Ends a slide still under way, so that two do not move the node at once.
    _slide.Kill();
    const auto move = [this, place, start = node->Position()](float t) {
        // The target is read anew at each step, and at the end its exact position is taken. If it
        // is gone, the product stays where it is.
        if (place)
            node->SetPosition(t == 1 ? place->Position() : Lerp(start, place->Position(), t));
    };
    _slide = Tweens::Between(this, 0.0f, 1.0f, seconds, move).With(Ease::Linear);
    co_await _slide;
}

}
