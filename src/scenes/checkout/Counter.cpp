#include "scenes/checkout/Counter.h"

#include "characters/customers/NPCOrderQueue.h"
#include "engine/render/AddModel.h"
#include "floor/checkout/BasketProducts.h"
#include "floor/checkout/BoxOfficeMiniGame.h"
#include "floor/checkout/StoreInputCheck.h"
#include "floor/grid/Grid.h"
#include "floor/selection/ResponsiveSelectableObject.h"
#include "scenes/goods/GoodsKit.h"

static Grid& AddGrid(Node& anchor)
{
    const auto cell = Extra(anchor, "cell");
    Grid& grid = goodskit::AddGrid(anchor);
    grid.cellSize = {cell[0], cell[1], cell[2]};
    return grid;
}

void AddCounter(Node& checkout)
{
    auto& queue = checkout.Add<NPCOrderQueue>();
    while (const Ref<Node> place = checkout.Find(fmt::format("Queue{}", queue.PointsCount())))
        queue.points.push_back(place);

    checkout.Add<ResponsiveSelectableObject>();
    auto& counter = checkout.Add<BoxOfficeMiniGame>();
    counter.NpcOrderQueue = queue;
    counter.cameraHandler = checkout.Require("RegisterCamera");
    counter.gridProductsBeforeScanning = AddGrid(checkout.Require("GridBeforeScanning"));
    counter.gridProductsAfterScanning = AddGrid(checkout.Require("GridAfterScanning"));
    counter.cashPoint = checkout.Require("CashPoint");
    counter.screenUIPivot = checkout.Require("RegisterScreen");
    counter.NpcNoProductsPoint = checkout.Require("NoProductsPoint");
    counter.BehindCashRegisterPoint = checkout.Require("CashierPoint");
    counter.checkInput = checkout.Child("TapInput").SetActive(false);
    counter.checkInput->Add<StoreInputCheck>().boxOfficeMiniGame = counter;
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
                AddModel(payment, "models/props/payment.glb").Require<Collider>().SetTrigger(true);
                payment.Add<PaymentObject>().paymentObject = {{PaymentType::Cash, payment.Require("Cash")},
                                                              {PaymentType::Card, payment.Require("Card")}};
            }};
}
