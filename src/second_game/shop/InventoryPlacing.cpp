/*
 * Places equipment from storage by way of a hologram. BeginLocating creates it hidden and sets the
 * mode, after which Aim moves it each frame to what the crosshair points at, and a click or the
 * button leads to Place. Place makes it solid and books it out of storage, while CancelLocating
 * destroys it. CreatedObject is null whenever neither of them has anything left to finish.
 */
#include "engine/core/Geometry.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "second_game/game/AdvancedGameManager.h"
#include "second_game/game/Mode.h"
#include "second_game/game/Tags.h"
#include "second_game/player/FPSHandRotator.h"
#include "second_game/player/items/ItemType.h"
#include "second_game/shop/EquipmentScript.h"
#include "second_game/shop/InventoryManager.h"
#include "second_game/shop/ObjectPlacing.h"
#include "second_game/shop/PhysicalEquipmentDetails.h"
#include "second_game/ui/GameCanvas.h"

namespace Quendal
{

namespace
{
constexpr float AimDistance = 6;
constexpr float DegreesPerNotch = 10;
}

void InventoryManager::BeginLocating(EquipmentScript& entry)
{
    Tools().Switch_Hand(Hand_Type::Build);
    // Stays hidden until Aim finds a surface to put it on.
    CreatedObject = PhysicalEquipmentDetails::Create(entry.EquipmentDetail, {}).node->SetActive(false);
    currentPlacingScript = CreatedObject->Require<ObjectPlacing>();
    // Remembered for Place, which takes one out of storage. The count is untouched until then, so
    // cancelling has nothing to give back.
    currentEquipment = entry;
    Panel_LocatingInfo->SetActive(true);
    Hud().Hide_Panel_SellerShop(true);
    Game().CurrentMode = Mode::InInventoryLocating;
}

void InventoryManager::Aim()
{
    const Ray ray = Camera::Main()->ScreenPointToRay(Hud().Crosshair->ScreenPosition() - Vec2(0, HologramOffset));
    const std::vector<RayHit> hits = Physics::RaycastAll(ray, AimDistance, layermask);
    // From far to near, since the last hit decides: the nearest surface, not one behind it.
    for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit)
    {
        // Skipping the hologram itself keeps it from being placed on its own surface and creeping
        // towards the camera.
        if (hit->node->tag == Tags::Shop || hit->node == CreatedObject)
            continue;
        // With hits at 2 and 5 units, it is first moved to 5 and then to 2, where it stays.
        CreatedObject->SetActive(true).SetPosition(hit->point);
        if (!Game().IsMobile())
            Turn(Input::Wheel() * DegreesPerNotch);
    }
    // With nothing in reach, or just the node tagged Shop, there is no place to show. If the
    // hologram is the only hit, it stays where it was.
    if (hits.empty() || (hits.size() == 1 && hits.front().node->tag == Tags::Shop))
        CreatedObject->SetActive(false);

    if (!Game().IsMobile() && Input::WasPressed(Key::MouseLeft))
        Click_Button_Locate();
}

void InventoryManager::Turn(float degrees)
{
    // A poster turns about another axis than the rest, the one whose angle ObjectPlacing::Check
    // preserves when it aligns the poster with a wall.
    if (CreatedObject)
        CreatedObject->Rotate((CreatedObject->Get<Poster>() ? Axis::Right : Axis::Up) * degrees);
}

void InventoryManager::Click_Button_Locate()
{
    // One button serves both modes; in any other mode it does nothing.
    if (Game().CurrentMode == Mode::InInventoryLocating)
        Place();
    else if (Game().CurrentMode == Mode::HoldingForOrdering)
        Stock();
}

void InventoryManager::Place()
{
    // The last verdict may be from before it was moved into a wall, or hidden.
    currentPlacingScript->Check();
    if (!currentPlacingScript->CanLocate)
        return;

    Game().CurrentMode = Mode::Free;
    CreatedObject->SetParent(shop);
    // Ends the placing behaviour, so currentPlacingScript is of no use after this.
    currentPlacingScript->Settle();
    Tools().AnimateHand(InteractionType::None);
    Tools().Switch_Hand_InTime(Hand_Type::Free, 1.5f);
    // Comes after the new parent is set, since the pose is saved here.
    TakeOut(*currentEquipment, *CreatedObject);
    // Without this, a later CancelLocating, which throwing an order box also calls, would destroy
    // the equipment just placed.
    CreatedObject = nullptr;
}

void InventoryManager::CancelLocating()
{
    Game().CurrentMode = Mode::Free;
    // May be called with no hologram at all, as when a box is thrown; then only the mode and the
    // panel are reset.
    if (CreatedObject)
        CreatedObject->Destroy();
    CreatedObject = nullptr;
    Panel_LocatingInfo->SetActive(false);
}

}
