#pragma once

#include "floor/boxes/InteractableProductsBox.h"
#include "floor/boxes/InteractableRackBox.h"

class AdsSystem;
class BuyListModule;
class DailyQuestModule;
class GameConfig;
class GoldModule;

/// The room inside the box of each size, in metres.
using ProductBoxGrids = std::map<InteractableProductsBox::BoxSize, Vec3>;

/// Delivers the paid orders one after the other, and makes every box on the floor.
class DeliveryModule : public Object
{
public:
    using BoxSize = InteractableProductsBox::BoxSize;
    struct DeliveryProductData
    {
        StoreProductStruct productStruct;
        /// Of boxes.
        int count = 0;
    };

    void Construct(const ProductBoxGrids& productBoxGrids, InteractableProductsBox::FactorySmallBoxes& small,
                   InteractableProductsBox::FactoryMediumBoxes& medium,
                   InteractableProductsBox::FactoryLargeBoxes& large, InteractableProductsBox::FactoryHugeBoxes& huge,
                   InteractableRackBox::Factory& rackFactory, BuyListModule& buyListModule, AdsSystem& adsSystem,
                   GoldModule& goldModule, GameConfig& gameConfig, DailyQuestModule& dailyQuestModule);
    void SetDeliveryTransform(Ref<Node> deliveryPoint) { _deliveryPoint = deliveryPoint; }

    /// Turns the cart, which has been paid for, into orders.
    void AddBuyListToDelivery();
    /// The share of the running delivery's time that is left.
    float ClampedValueDelivery() const;

    void TrySkipDeliveryAdRevard();
    /// Takes nothing when there is nothing left to skip.
    void TrySkipDeliveryByMoney();
    void TrySkipDelivery();
    /// The boxes come at the countdown's next tick.
    void SkipDelivery();

    /// A zero position means the delivery point. Empty while the application is quitting.
    Ref<InteractableProductsBox> DeliveryProductBox(const StoreProductStruct& record, Vec3 position, Vec3 eulerAngles);
    void DeliveryRackBox(const StoreProductStruct& record, Vec3 position, Vec3 eulerAngles);
    BoxSize GetMinBoxSizeForProduct(const StoreProductStruct& record) const;
    int BoxCapacity(const StoreProductStruct& record, BoxSize size) const;
    InteractableProductsBox& CreateSizeProductBox(const StoreProductStruct& record, BoxSize size) const;

    /// The first is the one on its way.
    ObservableList<DeliveryProductData> DeliveryList;
    /// Seconds left, published once a second.
    Observable<float> DeliveryCountdown{0};
    Observable<bool> DeliveryInProgress{false};
    Observable<int> PendingDeliveriesCount{0};
    ObservableList<Ref<InteractableProductsBox>> ProductBoxesInScene;
    ObservableList<Ref<InteractableRackBox>> RackFactoryInScene;
    /// The boxes of an order have landed.
    Event<> OnDelivered;

private:
    void CheckToDelivery(int count);
    Task<> CountDown();
    void DeliverFirstOrder();
    float SecondsLeft() const;
    void PutDown(Node& box, Vec3 position, Vec3 eulerAngles, Vec3 bayOffset) const;

    std::chrono::system_clock::time_point _endDeliveryTime;
    Ref<Node> _deliveryPoint;
    ProductBoxGrids _productBoxGrids;
    std::map<BoxSize, const Factory<InteractableProductsBox, StoreProductStruct>*> _productBoxFactories;
    const InteractableRackBox::Factory* _rackFactory = nullptr;
    Ref<BuyListModule> _buyListModule;
    Ref<AdsSystem> _adsSystem;
    Ref<GoldModule> _goldModule;
    Ref<DailyQuestModule> _dailyQuestModule;
    GameConfig* _gameConfig = nullptr;
};
