/*
 * Builds the developer scene: a store with its counter, daylight, trash spots and way points, a
 * player, the HUD and a hall of stations. The store comes first, because the steps after it look
 * up its nodes or take it as an argument.
 */
#include "engine/render/AddModel.h"
#include "engine/render/debug/Gizmos.h"
#include "engine/scene/Scenes.h"
#include "scenes/checkout/Counter.h"
#include "scenes/developer/DeveloperScenes.h"
#include "scenes/developer/Station.h"
#include "scenes/kit/GameKit.h"
#include "scenes/people/People.h"
#include "scenes/store/Daylight.h"
#include "scenes/store/PlayerRig.h"
#include "scenes/store/Premises.h"
#include "scenes/store/TrashSpots.h"

void BuildWorkshopScene(Node& root)
{
    using namespace workshop;

    Node& store = AddPremises(root.Child("Store"));
    AddCounter(store.Require("Checkout"));
    AddDaylight(root.Child("Daylight"), store);
    AddTrashSpots(root.Child("Trash"), store);
    AddWayPoints(store.Require("WayPoints"));
    AddPlayer(root, root.Child("Start").SetPosition({0, 0, 1}));
    for (const char* name : {"ShopName", "ShopNameInside"})
        kit::WorldText(store.Require(name), AnchorSize(store.Require(name)), "Workshop", Palette::Cream);
    // Additive, so that the HUD joins this scene instead of replacing it.
    Scenes::Load("HUD", LoadMode::Additive);
    Gizmos::SetShown(true);

    // The groups of stations below share this hall and its one overlay for windows.
    Hall hall(store, kit::Overlay(root, gamekit::Order::Window).Named("StationWindows"));
    AddPeopleStations(hall);
    AddPropStations(hall);
    AddToolStations(hall);
    AddVisualStations(hall);
    AddWidgetStations(hall);
    AddServiceStations(hall);
}
