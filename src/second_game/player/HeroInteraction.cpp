/*
 * Works out in each frame what the player points at and lets a press, key or button act on it. A
 * press goes to the register first and, if taken, ends the frame. Otherwise Look sends a ray
 * through the crosshair and keeps its findings in InteractableObject and GrableObject, which the
 * interact key, the grabbing key and the on-screen button then use. An item is either used at once
 * or worked on while held, as its progress runs down. Equipment can go back into the inventory
 * once it is empty and no sale is running on it.
 */
#include "engine/core/Geometry.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/widgets/Image.h"
#include "second_game/game/AdvancedGameManager.h"
#include "second_game/game/AudioManager.h"
#include "second_game/game/Cooldown.h"
#include "second_game/game/Tags.h"
#include "second_game/people/CashRegister.h"
#include "second_game/people/RegisterKeys.h"
#include "second_game/player/FPSHandRotator.h"
#include "second_game/player/HeroPlayerScript.h"
#include "second_game/player/items/ItemScript.h"
#include "second_game/player/items/ItemType.h"
#include "second_game/shop/ArrayableArea.h"
#include "second_game/shop/InventoryManager.h"
#include "second_game/shop/ObjectPlacing.h"
#include "second_game/shop/OrderBox.h"
#include "second_game/shop/PhysicalEquipmentDetails.h"
#include "second_game/shop/SellableObject.h"
#include "second_game/ui/GameCanvas.h"

namespace Quendal
{

namespace
{
/// Where the primary button or a finger went down in this frame.
std::optional<Vec2> PressedPoint()
{
    // With a locked cursor the click lands at the screen's centre; with a free one only touches
    // count.
    if (Input::Cursor() == CursorMode::Locked && Input::WasPressed(Key::MouseLeft))
        return Screen::Center();
    for (const Touch& touch : Input::Touches())
        if (touch.began)
            return touch.position;
    return {};
}

bool WasPointerReleased()
{
    return Input::WasReleased(Key::MouseLeft) || std::ranges::any_of(Input::Touches(), &Touch::ended);
}

/// Says which tool is needed when it is not the one in hand.
bool CheckTool(const ItemScript& item)
{
    if (item.NeededHandType == Hand_Type::Any || item.NeededHandType == Tools().Current_HandType)
        return true;
    Hud().Show_Warning_Not(NameOf(item.NeededHandType) + " Needed!", false);
    return false;
}

/// Something to act on, or somebody to talk to.
bool IsItem(const Node& seen)
{
    return seen.tag == Tags::Item || seen.tag == Tags::Character;
}

bool IsBusyRegister(const Node& equipment)
{
    const Ref<CashRegister> till = equipment.Get<CashRegister>();
    return till && till->isBusy;
}
}

void HeroPlayerScript::OnUpdate()
{
    // Under a panel nothing ahead is used: the supplier's list would open over the tools, and the tools key would then
    // close neither.
    if (IsFrozen())
    {
        LookAtNothing();
        return;
    }
    // Without a main camera nothing new is looked at, but the interact key still works on the item
    // selected before.
    if (const Ref<Camera> camera = Camera::Main())
    {
        if (const auto point = PressedPoint(); point && ClickRegister(camera->ScreenPointToRay(*point)))
            return;
        if (!Look(camera->ScreenPointToRay(Hud().Crosshair->ScreenPosition())))
            return;
    }
    ReadInteractKey();
    // The on-screen button repeats Interact in each frame it is held, which is how Maintain
    // advances on mobile.
    if (Game().IsMobile() && isButtonInteractHeld)
        Interact();
}

bool HeroPlayerScript::ClickRegister(const Ray& ray)
{
    // Goods, keys and notes are reached at any distance, but only while the player stands in a
    // register's trigger.
    const auto hit = currentCashRegister ? Physics::Raycast(ray, Physics::Unlimited, LayersToCheck) : std::nullopt;
    if (!hit)
        return false;

    const Node& clicked = *hit->node;
    // A disabled SellableObject falls through to false, so the press is not used up and the normal
    // look goes on.
    if (clicked.tag == Tags::Sellable && clicked.Require<SellableObject>().IsEnabled())
        currentCashRegister->Scan(clicked.Require<SellableObject>());
    else if (clicked.tag == Tags::Key)
        clicked.Require<KeyboardKey>().Click();
    else if (clicked.tag == Tags::Banknote)
        clicked.Require<BanknoteScript>().Select_Banknote();
    else
        return false;
    return true;
}

bool HeroPlayerScript::Look(const Ray& ray)
{
    const auto hit = Physics::Raycast(ray, LookDistance, LayersToCheck);
    // A carried box blocks looking, but ForgetItem keeps it selected, so the interact key can
    // still reach it.
    if (!hit || isHoldingBox)
        return LookAtNothing();

    const Ref<Node> seen = hit->node;
    // Things that are being placed, and order boxes, are not offered for taking back.
    if (seen->tag == Tags::Item && seen->Get<PhysicalEquipmentDetails>() && !seen->Get<ObjectPlacing>() &&
        !seen->Get<OrderBox>())
        LookAtEquipment(*seen->Get<PhysicalEquipmentDetails>());
    if (IsItem(*seen) && !seen->Get<ObjectPlacing>())
    {
        const Ref<ItemScript> item = seen->Get<ItemScript>();
        // False ends the frame's handling, so the key cannot act on an item selected earlier.
        if (!item || !item->IsEnabled() || item->isInteracted)
            return false;
        InteractableObject = item;
        Hud().Show_Warning(*item, "");
    }
    // At a register that has a customer the hint would lie over the keys.
    if (!InteractableObject || (IsServing() && InteractableObject->node == currentCashRegister->node))
        Hud().Hide_Warning();
    return true;
}

bool HeroPlayerScript::LookAtNothing()
{
    if (GrableObject)
    {
        GrableObject = nullptr;
        Hud().Hide_GrabbingHint();
    }
    if (InteractableObject && IsItem(*InteractableObject->node))
    {
        if (!InteractableObject->IsEnabled())
            return false;
        Hud().Hide_Warning();
        // Work left half done starts again after the player looks away.
        InteractableObject->ResetProgress();
    }
    ForgetItem();
    if (!InteractableObject)
        Hud().Hide_Warning();
    return true;
}

void HeroPlayerScript::ForgetItem()
{
    if (!isHoldingBox)
        InteractableObject = nullptr;
}

void HeroPlayerScript::LookAtEquipment(PhysicalEquipmentDetails& equipment)
{
    // The hint is set only when the equipment changes, while the grabbing key is read in each
    // frame.
    if (GrableObject != Ref(equipment))
    {
        GrableObject = equipment;
        if (!IsBusyRegister(*equipment.node))
            Hud().Show_GrabbingHint();
    }
    if (Input::WasPressed(Game().GrabbingKey))
        GrabBack();
}

void HeroPlayerScript::ReadInteractKey()
{
    if (!InteractableObject)
        return;
    const Key key = Game().InteractingKey;
    // Items to be held need Interact in each frame; the others wait for the release, so that one
    // press acts once.
    if (InteractableObject->IsHoldToMaintain() ? Input::IsHeld(key) : Input::WasReleased(key))
        Interact();
    else if (WasPointerReleased())
        InteractableObject->ResetProgress();
}

void HeroPlayerScript::Interact()
{
    // The copy keeps Interact and the animation on one item, even if InteractableObject changes
    // between them.
    const Ref<ItemScript> item = InteractableObject;
    if (!item || item->isInteracted || !CheckTool(*item))
        return;
    if (item->IsHoldToMaintain())
        return Maintain(*item);
    item->Interact();
    Tools().AnimateHand(item->interactionType);
}

void HeroPlayerScript::Maintain(ItemScript& item)
{
    item.progressPanel->SetActive(true);
    if (!TakeTurn(item.lastTime, 0.25))
        return;

    Image& progress = *item.imageToFill;
    // durationForMaintain counts steps of a quarter second, not seconds: with 8, a step takes off
    // 0.125, and a full image is empty after 8 steps, or about 2 seconds.
    progress.SetFillAmount(progress.FillAmount() - 1 / item.node->Require<ItemToMaintainScript>().durationForMaintain);
    item.UpdateSprite();
    isHeroBusy = true;
    Tools().AnimateHand(item.interactionType);
    if (progress.FillAmount() > 0)
        return;

    item.Interact();
    // The hammer is put away when its work is done; a broom stays in hand.
    if (Tools().Current_HandType == Hand_Type::Build)
        Tools().Switch_Hand(Hand_Type::Free);
}

void HeroPlayerScript::GrabBack()
{
    if (GrableObject)
        GrabTheItemBackToInventory(*GrableObject);
    Hud().Hide_GrabbingHint();
}

void HeroPlayerScript::GrabTheItemBackToInventory(PhysicalEquipmentDetails& item)
{
    // The key and the button in one frame would store it twice.
    if (item.node->IsDoomed())
        return;
    // A register in mid-sale holds the customer's goods on its counter, which would die with it while her basket
    // still counts them.
    const Ref<ArrayableArea> slots = item.node->Get<ArrayableArea>();
    if ((slots && slots->TakenCount() > 0) || IsBusyRegister(*item.node))
        return Hud().ShowWarningPanel("There are still products on the Equipment. You can't grab it yet.", false);

    Sounds().Play_Item_Grab();
    item.NotifyAllSellablesIfYouHaveAny();
    Inventory().Recover(item.Name);
    Inventory().Unlist(*item.node);
    Inventory().RemovefromSystem(item.equipmentIndex, item.Name);
    // Comes last, because the steps above still need the node, the name and the index.
    item.node->Destroy();
}

}
