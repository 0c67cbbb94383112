/*
 * Turns a product record into a template that builds its rack. BuildRack places the model, makes
 * it movable and an obstacle to navigation, and then fills RackGroup with a sign and the shelves
 * found in the model. Each shelf brings its own grid, price tag and stand point, all taken from
 * named nodes, so the model has to contain those names.
 */
#include "scenes/goods/RackTemplate.h"

#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/AddModel.h"
#include "floor/grid/Grid.h"
#include "floor/placement/ObjectPlaceable.h"
#include "floor/placement/ObjectTriggerZone.h"
#include "floor/racks/InteractablePriceUI.h"
#include "floor/racks/InteractableStash.h"
#include "floor/racks/RackGroup.h"
#include "floor/racks/RackSign.h"
#include "floor/selection/ResponsiveSelectableObject.h"
#include "scenes/goods/GoodsKit.h"
#include "scenes/kit/GameKit.h"

namespace
{
InteractablePriceUI& AddPriceTag(Node& node)
{
    Node& price = node.Require("TagPrice");
    auto& tag = node.Add<InteractablePriceUI>();
    tag.productImage = goodskit::AddPicture(node.Require("TagIcon"));
    tag.productPrice = kit::WorldText(price, AnchorSize(price)).label;
    node.SetActive(false).Add<ResponsiveSelectableObject>();
    return tag;
}

InteractableStash& AddShelf(Node& node)
{
    // Up to the board above, so that the view finds a shelf wherever it falls on the rack.
    constexpr float Headroom = 0.05f;
    auto& room = node.Require<BoxCollider>();
    // The centre rises by half of what the height gains, so the bottom stays put: a box from 0 to
    // 0.30 has its centre at 0.15, and with the headroom it runs from 0 to 0.35 around 0.175.
    room.SetSize(room.Size() + Axis::Up * Headroom).SetCenter(room.Center() + Axis::Up * Headroom / 2.0f);

    auto& shelf = node.Add<InteractableStash>();
    shelf.grid = goodskit::AddGrid(node.Require("Grid"));
    shelf.interactablePriceUI = AddPriceTag(node.Require("PriceTag"));
    shelf.standPoint = node.Require("Stand");
    node.Add<ResponsiveSelectableObject>();
    return shelf;
}

RackSign& AddSign(Node& label)
{
    auto& sign = label.Add<RackSign>();
    const auto addText = [&](float share) {
        // The share scales only the height of the text area; the width stays that of the label.
        const auto text = kit::WorldText(label, Vec2(AnchorSize(label)) * Vec2(1, share), {}, Palette::White);
        sign.nameTextLocalizeds.push_back(gamekit::Localize(text.label, {}));
        // Hidden until the rack picks its sign and names it.
        text.node->SetActive(false);
        return text.node;
    };
    // Both texts are made for each rack, whatever its size, and both start hidden.
    sign.bigSign = addText(1);
    sign.sign = addText(0.85f);
    return sign;
}

void BuildRack(Node& root, const StoreProductStruct& record)
{
    // Out of sight until it is placed, and then facing the door.
    AddModel(root, record.rackPrefab).SetPose({0, -20, 0}, Euler(0, 180, 0));
    // The root is at the foot of the rack, so the centre lies half the height above it.
    const Vec3 size = AnchorSize(root), center = Axis::Up * size.y * 0.5f;
    root.Add<NavObstacle>(size, center);
    goodskit::MakePlaceable(root, Bounds::Around(center, size))._triggerZone->isRack = true;

    auto& rack = root.Add<RackGroup>();
    rack.StorageType = record.StorageType;
    rack.isBigRack = size.x > 1.5f;
    // The keys count from one, so a storage type with the value 0 reads "Items/Rack/Type_1".
    rack.fullKeyLocalizationRackName = fmt::format("Items/Rack/Type_{}", int(record.StorageType) + 1);
    rack.rackSign = AddSign(root.Require("SignLabel"));
    rack.rackMeshRenderer = root.Require("Body").Require<MeshRenderer>();
    // The number of shelves found so far is the number of the next one: Shelf0, Shelf1 and so on.
    // The first missing number ends the search, so the model's shelves must be numbered without a
    // gap.
    while (const Ref<Node> shelf = root.Find(fmt::format("Shelf{}", rack.InteractableStashes.size())))
        rack.InteractableStashes.push_back(AddShelf(*shelf));
}
}

Template RackTemplate(const StoreProductStruct& record)
{
    // The record is copied, as the builder may run after the caller's reference has ended.
    return {record.localizeKey, [record](Node& root) { BuildRack(root, record); }};
}
