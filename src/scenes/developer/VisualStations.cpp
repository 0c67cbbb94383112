/*
 * Shows behaviours that change how things look: spinning, arrows, linked renderers, tints, a
 * trigger zone and a licence. Each station sets up one behaviour with something for it to act on,
 * and its button or the player's position sets off the change. The arrow and the licence also go
 * through the game's own services, so these must be available when their buttons are pressed.
 */
#include "economy/products/StoreProductConfigs.h"
#include "engine/injection/Container.h"
#include "engine/physics/Collider.h"
#include "engine/render/AddModel.h"
#include "floor/delivery/DeliveryModule.h"
#include "floor/visuals/AlwaysLocalRotate.h"
#include "floor/visuals/ArrowAnimation.h"
#include "floor/visuals/LicenseItemActivator.h"
#include "floor/visuals/ObjectRenderersActiveByRenderer.h"
#include "floor/visuals/PickupObserverArrow.h"
#include "floor/visuals/PropertyBlockFix.h"
#include "floor/zones/TriggerZoneControl.h"
#include "scenes/developer/Station.h"

namespace workshop
{

namespace
{

void AddRotation(Hall& hall)
{
    Station& station = hall.Add("AlwaysLocalRotate", "Spins the cereal. The button turns it the other way.");
    auto& spin = station.Product("cereal").Add<AlwaysLocalRotate>();
    spin.rotateY = true;
    spin.speed = 90;
    // Changing the sign keeps the pace and turns the direction: 90 becomes -90, and the next press
    // brings 90 back.
    station.OnUse([&spin] { spin.speed = -spin.speed; });
}

void AddPickupArrow(Hall& hall)
{
    Station& station = hall.Add("PickupObserverArrow", "Puts out a box under an ArrowAnimation, until you pick it up.");
    Node& place = station.Spot("Place", -0.1f, 0.17f);
    // The bench's top has no collider of its own, and the delivered box needs something to rest
    // on.
    station.bench->Require("Top").Add<BoxCollider>();
    // `box` is kept in the handler from one press to the next, so a box that is still there is
    // discarded before another is ordered.
    station.OnUse([&place, box = Ref<InteractableObject>()]() mutable {
        if (box)
            box->Discard();
        const StoreProductStruct& cola = StoreProductConfigs::GetStoreProduct("product2");
        box = Service<DeliveryModule>().DeliveryProductBox(cola, place.Position(), {});
        // Removes the arrow of the last press. The new arrow is built after the delivery, because
        // it needs the new box to watch.
        place.DestroyChildren();
        place.Child("Arrow").SetLocalPosition({0, 0.24f, -0.15f}).Build([&box](Node& arrow) {
            kit::Picture(kit::WorldPanel(arrow, {0.14f, 0.14f}), "pictures/icons/pointer.png").Stretch();
            arrow.Add<ArrowAnimation>().jumpHeight = 0.1f;
            arrow.Add<PickupObserverArrow>()._interactableObject = box;
        });
    });
}

void AddRendererFollower(Hall& hall)
{
    Station& station =
        hall.Add("ObjectRenderersActiveByRenderer", "Switches the block's renderer; the cheese follows.");
    auto& watched = station.Block("Block", Palette::Orange, Vec3(0.2f), -0.3f).Require<MeshRenderer>();
    station.Product("cheese", 0.1f).Add<ObjectRenderersActiveByRenderer>().renderersCheck = {watched};
    // Switches the renderer and not the node, since the renderer is what the cheese's behaviour
    // checks.
    station.OnUse([&watched] { watched.SetEnabled(!watched.IsEnabled()); });
}

void AddTintFix(Hall& hall)
{
    Station& station = hall.Add("PropertyBlockFix", "Clears the tint of the milk. A second press tints it again.");
    Node& milk = station.Product("milk");
    auto& fix = milk.Add<PropertyBlockFix>();
    const auto tint = [&] {
        // The fix is switched off before tinting, so that the next press can switch it on again
        // and thereby clear the tint.
        fix.SetEnabled(false);
        milk.Require<MeshRenderer>().tint = Palette::Berry;
    };
    tint();
    // `tint` is a local lambda and has to be copied into the handler. What it holds are references
    // to the milk and its fix, which outlive this function.
    station.OnUse([&fix, tint] { fix.IsEnabled() ? tint() : fix.SetEnabled(true); });
}

void AddZone(Hall& hall)
{
    Station& station = hall.Add("BrolickTriggerZoneControl", "Knows whether you are standing on the yellow mat.");
    // The mat lies in front of the bench, where its tall trigger would otherwise catch rays aimed
    // at the button.
    Node& mat = station.bench->Child("Mat").SetLayer(Layers::IgnoreRays).SetLocalPosition({0, 0.005f, -0.95f});
    mat.Child("Paint").SetLocalScale({1, 0.01f, 1.2f}).Add<MeshRenderer>(Mesh::Cube(), Palette::Lemon);
    // The box is 2 high and raised by 1, so it starts at the mat and reaches up past the player.
    // It measures 0.6 by 1, less than the painted 1 by 1.2, so its edge lies inside the yellow.
    mat.Add<BoxCollider>(Vec3(0.6f, 2, 1), Axis::Up).SetTrigger(true);
    auto& zone = mat.Add<BrolickTriggerZoneControl>();
    zone.onEnterZone.Subscribe(&station, [&station] { station.Say("Inside"); });
    zone.onExitZone.Subscribe(&station, [&station] { station.Say("Outside"); });
    // The events report changes, so the first state has to be written here.
    station.Say("Outside");
}

void AddLicenseActivator(Hall& hall)
{
    Station& station = hall.Add("LicenseItemActivator", "Grants the snacks licence, which turns the block into chips.");
    auto& activator = station.bench->Add<LicenseItemActivator>();
    // The purchase below uses the same id, so the licence bought is the one that the activator
    // waits for.
    activator.itemId = "License_Snacks";
    // Neither model is hidden here. Which of the two is seen before the purchase is left to the
    // activator.
    activator.ActivationObject = station.Product("chips");
    activator.DeactivationObject = station.Block("Locked", Palette::Slate, Vec3(0.2f));
    station.OnUse([&activator] { Service<LicenseModule>().BuyItemById(activator.itemId); });
}

}

void AddVisualStations(Hall& hall)
{
    AddRotation(hall);
    AddPickupArrow(hall);
    AddRendererFollower(hall);
    AddTintFix(hall);
    AddZone(hall);
    AddLicenseActivator(hall);
}

}
