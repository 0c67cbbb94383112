/*
 * Carries out what happens when the player acts on an item. Interact limits the pace and turns
 * away early sleepers, then Act picks the behaviour by itemType, mostly by handing over to a
 * sibling component on the same node. Sleep and FallApart are routines that go on over several
 * seconds after Act has returned. The remaining methods serve the hold-to-maintain progress and
 * switch an item between solid and inert.
 */
#include "second_game/player/items/ItemScript.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "second_game/game/AdvancedGameManager.h"
#include "second_game/game/AudioManager.h"
#include "second_game/game/Tags.h"
#include "second_game/people/CivilianController.h"
#include "second_game/people/RegisterKeys.h"
#include "second_game/player/HeroPlayerScript.h"
#include "second_game/player/items/BoxScript.h"
#include "second_game/player/items/DoorScript.h"
#include "second_game/player/items/ObjectStatusTracker.h"
#include "second_game/player/items/WorldButton.h"
#include "second_game/shop/OrderBox.h"
#include "second_game/shop/SellerScript.h"
#include "second_game/ui/GameCanvas.h"
#include "second_game/world/DayNightManager.h"
#include "second_game/world/HangingSignScript.h"
#include "second_game/world/ShopScript.h"

namespace Quendal
{

void ItemScript::Interact()
{
    // The time is kept on the hero, not on the item, so all items share it: after an interaction
    // at 10.0, one at 10.4 is dropped and one at 10.5 goes through.
    if (Time::Now() < Hero().LastInteractedTime + 0.5)
        return;
    Hero().LastInteractedTime = Time::Now();

    // The time is already stamped here, so a refused bed also uses up the half second. Returning
    // early skips Hide_Warning, which would take the message away at once.
    if (itemType == ItemType::Bed && !DayNight().IsBedtime())
        return Hud().Show_Warning_Not("You can't go to bed before sunset!", false);
    Act();
    Hud().Hide_Warning();
}

void ItemScript::Act()
{
    // Types that hand over to a component with rules of its own, such as doors, sellers and price
    // tags, do not raise eventToInvokeWhenInteract. Types without a case end in default and do
    // nothing.
    switch (itemType)
    {
    case ItemType::Door:
        return node->Require<DoorScript>().TryToOpen();
    case ItemType::Box:
        node->Require<BoxScript>().Interact();
        return eventToInvokeWhenInteract();
    case ItemType::Bed:
        // The routine is not awaited, so the event below does not wait for the 4.5 seconds of
        // sleep.
        Sleep();
        return eventToInvokeWhenInteract();
    case ItemType::ItemToMaintain:
        // Raised before UseUp, so that subscribers still find the item in place.
        eventToInvokeWhenInteract();
        Sounds().Play_Audio_PressAndHoldMaintainDone();
        return UseUp();
    case ItemType::NPC:
        return node->Require<CivilianController>().SpeakwithHero();
    case ItemType::Shop:
        return node->GetInParents<ShopScript>()->TryToRentTheShop();
    case ItemType::MoneyBag: {
        Game().Get(CollactableType::Money, node->Require<GainScript>().amount);
        eventToInvokeWhenInteract();
        return UseUp();
    }
    case ItemType::Seller:
        return node->Require<SellerScript>().Talk();
    case ItemType::OldPaper:
        eventToInvokeWhenInteract();
        Sounds().Play_audioClip_PaperCrease();
        // Set at once, because the paper stays in the scene for seconds while it falls.
        isInteracted = true;
        FallApart();
        return;
    case ItemType::OrderBox:
        node->Require<OrderBox>().Interact();
        return eventToInvokeWhenInteract();
    case ItemType::PriceTag:
        return node->Require<WorldButton>().OnClick();
    case ItemType::Banknote:
        return node->Require<BanknoteScript>().Select_Banknote();
    case ItemType::HangingSign:
        return node->Require<HangingSignScript>().Flip();
    default:
        return;
    }
}

void ItemScript::UseUp()
{
    // With a tracker the removal is also saved and holds in later sessions; without one the object
    // goes only from the running scene.
    if (const Ref<ObjectStatusTracker> tracker = node->Get<ObjectStatusTracker>())
        tracker->DestroyObjectForever();
    else
        node->Destroy();
}

Routine ItemScript::Sleep()
{
    Hero().Freeze();
    Hud().CloseEyes();
    co_await Seconds(2);

    // Health, time of day and rest change while the eyes are closed, so the player does not see
    // the jump. Control comes back 2.5 seconds after the blink begins.
    Hero().Heal();
    DayNight().Sleep();
    Hero().Rest();
    Hud().Blink();
    co_await Seconds(2.5);
    Hero().Release();
}

Routine ItemScript::FallApart()
{
    for (const Ref<ClipPlayer>& animation : node->GetAllInTree<ClipPlayer>())
        animation->Play("Peel");
    co_await Seconds(1.1);

    // The paper hangs still while it peels, and only now can gravity take it. The child hidden
    // next is found by position, so reordering the model's children changes which one disappears.
    node->Require<RigidBody>().SetKinematic(false);
    node->ChildAt(1).SetActive(false);
    co_await Seconds(2);
    if (const Ref<ObjectStatusTracker> tracker = node->Get<ObjectStatusTracker>())
        tracker->DestroyObjectForever();
}

bool ItemScript::IsHoldToMaintain() const
{
    // The verb decides this, not itemType.
    return interactionType == InteractionType::Build || interactionType == InteractionType::Clean;
}

void ItemScript::ResetProgress()
{
    // The image and its panel go together: without the image the panel is not touched.
    if (!imageToFill)
        return;
    progressPanel->SetActive(false);
    imageToFill->SetFillAmount(1);
}

void ItemScript::UpdateSprite()
{
    // The sprite is optional, but an item that has one needs imageToFill too. A fill of 0.25 gives
    // an alpha of 0.25.
    if (sprite)
        sprite->tint.a = imageToFill->FillAmount();
}

void ItemScript::ActivateCollidersAndRigidbody()
{
    node->SetLocalScale(1);
    SetSolid(true);
}

void ItemScript::DeactivateCollidersAndRigidbody()
{
    SetSolid(false);
}

void ItemScript::SetSolid(bool solid)
{
    for (const Ref<Collider>& collider : node->GetAllInTree<Collider>())
        collider->SetEnabled(solid);
    // BinScript::Swallow asks for this tag and for a body that is not kinematic, so an inert item
    // is ignored by the bin.
    node->tag = solid ? Tags::Item : Tags::Untagged;
    node->Require<RigidBody>().SetKinematic(!solid).useGravity = solid;
}

}
