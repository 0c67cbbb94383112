/*
 * Fills the street and the store with life: the way points are read from the store's model, and
 * each kind of car or person gets a node with a controller and a template to spawn from. The
 * drunkards' controller is also told from here when to spawn, by the opening of the store.
 */
#include "scenes/people/People.h"

#include "characters/cars/CityCars.h"
#include "characters/customers/NPCClientsController.h"
#include "characters/staff/NPCStaffController.h"
#include "characters/street/NPCPatroleController.h"
#include "characters/street/NpcDrunkardController.h"
#include "economy/day/OpenCloseModule.h"
#include "engine/injection/Container.h"
#include "engine/render/AddModel.h"
#include "scenes/people/CharacterTemplates.h"

namespace
{

void BuildCar(Node& car)
{
    AddModel(car, "models/car.glb");
    // The skins are the model's children, so the model has to be added before they are listed.
    car.Add<AICar>().carSkins = car.Children();
}

/// One turns up whenever the store opens.
void AddDrunkards(Node& node)
{
    auto& drunkards = node.Add<NpcDrunkardController>();
    drunkards.npcStateMachinePrefab = CharacterTemplate(AvatarType::Drunker);
    // Closing does nothing here, and opening adds nobody while an earlier drunkard is still about.
    Service<OpenCloseModule>().IsOpen.OnChanged.Subscribe(&drunkards, [&drunkards](bool isOpen) {
        if (isOpen && !drunkards.IsAnyAbout())
            drunkards.SpawnNpc();
    });
}

}

void AddWayPoints(Node& graph)
{
    auto& wayPoints = graph.Add<AILocationWayPoints>();
    AILocationWayPoints::Points points;
    // Links are indices into the graph's children, so this list keeps their order and is complete
    // before any link is followed.
    for (const Ref<Node>& anchor : graph.Children())
        points.push_back(anchor->Add<AIPoint>());

    for (const Ref<AIPoint>& point : points)
    {
        // The model gives numbers as lists, and "type" must hold at least one, since the first is
        // read without a check.
        const int type = int(Extra(*point->node, "type").front());
        wayPoints.WayPoints[AIPoint::WayPointType(type)].push_back(point);
        // Links of 2 and 5 lead to the third and the sixth child.
        for (const float link : Extra(*point->node, "links"))
            point->ConnectorPoints.push_back(points.at(int(link)));
    }
    // Needs a pass of its own, after every point has its own links.
    for (const Ref<AIPoint>& point : points)
        point->MakeLinksTwoWay();
}

void AddPeople(Node& root, Node& store)
{
    AddWayPoints(store.Require("WayPoints"));
    root.Child("Cars").Add<CityCars>().carPrefab = {"Car", BuildCar};
    root.Child("PassersBy").Add<NPCPatroleController>().npcStateMachinePrefab = CharacterTemplate(AvatarType::Regular);
    root.Child("Customers").Add<NPCClientsController>().npcStateMachinePrefab = CharacterTemplate(AvatarType::Regular);
    AddDrunkards(root.Child("Drunkards"));
    root.Child("Staff").Add<NPCStaffController>().npcStaffPrefabs = {
        {NPCStaffType::Merchandiser, CharacterTemplate(AvatarType::Merchandiser)},
        {NPCStaffType::Cashier, CharacterTemplate(AvatarType::Cashier)}};
}
