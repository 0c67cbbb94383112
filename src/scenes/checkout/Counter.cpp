/*
 * Turns the named nodes of the store model's checkout into working parts: a queue, two product
 * grids, the points used by the mini game and its tap input. The two templates describe the basket
 * and the payment that customers bring. Nodes are looked up by name, so the strings here and the
 * names in the models must change together.
 */
#include "scenes/checkout/Counter.h"

#include "characters/customers/NPCOrderQueue.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/render/AddModel.h"
#include "floor/checkout/BasketProducts.h"
#include "floor/checkout/BoxOfficeMiniGame.h"
#include "floor/checkout/StoreInputCheck.h"
#include "floor/grid/Grid.h"
#include "floor/selection/ResponsiveSelectableObject.h"
#include "scenes/goods/GoodsKit.h"

static Grid& AddGrid(Node& anchor)
{
    // The model carries the cell size on the anchor as three numbers, read as x, y and z.
    const auto cell = Extra(anchor, "cell");
    Grid& grid = goodskit::AddGrid(anchor);
    grid.cellSize = {cell[0], cell[1], cell[2]};
    return grid;
}

/// Turned so that it fills along the belt, where no product hides another, before it starts a second row.
static Grid& AddBeltGrid(Node& anchor)
{
    Grid& grid = AddGrid(anchor);
    // Turning about its own origin would swing the grid off its place, so the origin first moves
    // by the depth. A grid of 4 by 2 moves 2 along z, turns by 90 degrees and becomes 2 by 4 over
    // the same ground.
    anchor.SetPosition(anchor.ToWorld({0, 0, grid.gridSize.z})).Rotate({0, 90, 0});
    // Swapped only now, as the move above needs the depth from before the turn. The cells turn
    // with the grid and are swapped too.
    std::swap(grid.gridSize.x, grid.gridSize.z);
    std::swap(grid.cellSize.x, grid.cellSize.z);
    return grid;
}

void AddCounter(Node& checkout)
{
    auto& queue = checkout.Add<NPCOrderQueue>();
    // The count of places found so far is the next number to look for: Queue0, Queue1 and so on.
    // The search ends at the first gap, so with Queue0, Queue1 and Queue3 the queue has two
    // places.
    while (const Ref<Node> place = checkout.Find(fmt::format("Queue{}", queue.PointsCount())))
        queue.points.push_back(place);

    checkout.Add<ResponsiveSelectableObject>();
    auto& counter = checkout.Add<BoxOfficeMiniGame>();
    counter.NpcOrderQueue = queue;
    counter.cameraHandler = checkout.Require("RegisterCamera");
    counter.gridProductsBeforeScanning = AddBeltGrid(checkout.Require("GridBeforeScanning"));
    counter.gridProductsAfterScanning = AddGrid(checkout.Require("GridAfterScanning"));
    counter.cashPoint = checkout.Require("CashPoint");
    counter.screenUIPivot = checkout.Require("RegisterScreen");
    counter.NpcNoProductsPoint = checkout.Require("NoProductsPoint");
    counter.BehindCashRegisterPoint = checkout.Require("CashierPoint");
    // Starts switched off. The input check and the obstacle both sit on this node, so they come on
    // and go off together.
    counter.checkInput = checkout.Child("TapInput").SetActive(false);
    counter.checkInput->Add<StoreInputCheck>().boxOfficeMiniGame = counter;
    // While the player is at the register, nobody stands in the view and takes the taps meant for the goods.
    counter.checkInput->Add<NavObstacle>(Vec3(2, 2, 1.6f), Vec3(0, 0, 1.2f));
}

Template BasketTemplate()
{
    return {"Basket", [](Node& basket) {
                AddModel(basket, "models/props/basket.glb", {.colliders = false});
                basket.Add<BasketProducts>().objectsInVisual = basket.Require("Contents");
            }};
}

Template PaymentTemplate()
{
    return {"Payment", [](Node& payment) {
                // As a trigger the collider can still be hit, but it pushes nothing away.
                AddModel(payment, "models/props/payment.glb").Require<Collider>().SetTrigger(true);
                // One model contains both forms of payment, and this table links each type to its
                // node.
                payment.Add<PaymentObject>().paymentObject = {{PaymentType::Cash, payment.Require("Cash")},
                                                              {PaymentType::Card, payment.Require("Card")}};
            }};
}
