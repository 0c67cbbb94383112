/*
 * Supplies parts for goods and furniture: a grid, a picture on a label, and what an object needs
 * to be moved. MakePlaceable gives the object a trigger zone as a child, puts a flat footprint
 * under it, and links both to the placement component.
 */
#include "scenes/goods/GoodsKit.h"

#include "engine/physics/Collider.h"
#include "engine/render/AddModel.h"
#include "engine/widgets/kit/Kit.h"
#include "floor/GameLayers.h"
#include "floor/grid/Grid.h"
#include "floor/placement/ObjectPlaceable.h"
#include "floor/placement/ObjectTriggerZone.h"

namespace goodskit
{
Grid& AddGrid(Node& anchor)
{
    auto& grid = anchor.Add<Grid>();
    grid.gridSize = AnchorSize(anchor);
    grid.useSpacingY = false;
    return grid;
}

Image& AddPicture(Node& label)
{
    return *kit::Picture(kit::WorldPanel(label, AnchorSize(label))).Stretch().image;
}

/// One for every footprint, which all show the tint of the spot that the moved object is on.
static const MaterialPtr& FootprintMaterial()
{
    // Created on first use and then handed out again, so a change of tint reaches each footprint
    // at once.
    static RunLocal<MaterialPtr> shared;
    if (!*shared)
        *shared = Material::Create({.unlit = true});
    return *shared;
}

static MeshRenderer& AddFootprint(Node& zone, const Bounds& room)
{
    Node& footprint = zone.Child("Footprint").SetLayer(zone.GetLayer());
    // Lifted slightly off the bottom of the room, so that the footprint does not flicker against
    // the floor it lies on.
    footprint.SetLocalPosition({room.Center().x, room.min.y + 0.015f, room.Center().z});
    footprint.SetLocalScale({room.Size().x, 1, room.Size().z});
    return footprint.Add<MeshRenderer>(Mesh::Plane(), FootprintMaterial());
}

ObjectPlaceable& MakePlaceable(Node& root, Bounds room)
{
    Node& zoneNode = root.Child("TriggerZone").SetLayer(GameLayers::TriggerObject).SetActive(false);
    zoneNode.Add<BoxCollider>(room.Size(), room.Center()).SetTrigger(true);
    auto& zone = zoneNode.Add<ObjectTriggerZone>();
    zone.placementGrid = AddFootprint(zoneNode, room);

    auto& placeable = root.Add<ObjectPlaceable>();
    placeable.previewMaterialPrefab = {.name = "Preview", .color = Colors::White.WithAlpha(0.5f)};
    placeable._triggerZone = zone;
    // The height of the pivot above the bottom of the room: 0.2 for a box 0.4 high that is centred
    // on its pivot, 0 for a rack whose room starts there.
    placeable.pivotHeight = -room.min.y;
    return placeable;
}
}
