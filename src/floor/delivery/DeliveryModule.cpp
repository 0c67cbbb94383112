/*
 * Queues paid orders and delivers them one at a time, each after a real-time wait. A change in the
 * length of DeliveryList drives the cycle: CheckToDelivery starts a countdown if none runs, the
 * countdown ends by delivering the first order, and removing that order changes the length again,
 * which starts the next. Skipping only moves the end time, so boxes still arrive through the
 * countdown. Product boxes come from the factory of the smallest size that holds a full stack.
 */
#include "floor/delivery/DeliveryModule.h"

#include "app/config/GameConfig.h"
#include "app/services/AdsSystem.h"
#include "app/startup/ApplicationSystem.h"
#include "economy/currency/GoldModule.h"
#include "economy/delivery/BuyListModule.h"
#include "economy/quests/DailyQuestModule.h"
#include "engine/physics/Physics.h"
#include "floor/grid/Grid.h"
#include "floor/products/StoreProductSpawner.h"

using FloatSeconds = std::chrono::duration<float>;

static bool IsZero(Vec3 vector)
{
    // Compares the squared length, so vectors shorter than about 0.00001 count as zero.
    return glm::dot(vector, vector) < 1e-10f;
}

/// Keeps the box in the list until it is discarded.
static void List(const Object& owner, ObservableList<Ref<InteractableProductsBox>>& list, InteractableProductsBox& box)
{
    box.OnDiscarded.Subscribe(owner, [&list, listed = Ref(box)] { list.Remove(listed); });
    list.Add(box);
}

void DeliveryModule::Construct(const ProductBoxGrids& productBoxGrids,
                               InteractableProductsBox::FactorySmallBoxes& small,
                               InteractableProductsBox::FactoryMediumBoxes& medium,
                               InteractableProductsBox::FactoryLargeBoxes& large,
                               InteractableProductsBox::FactoryHugeBoxes& huge,
                               InteractableRackBox::Factory& rackFactory, BuyListModule& buyListModule,
                               AdsSystem& adsSystem, GoldModule& goldModule, GameConfig& gameConfig,
                               DailyQuestModule& dailyQuestModule)
{
    _productBoxGrids = productBoxGrids;
    // Only the addresses are kept, so the factories must outlive this module.
    _productBoxFactories = {
        {BoxSize::Small, &small}, {BoxSize::Medium, &medium}, {BoxSize::Large, &large}, {BoxSize::Huge, &huge}};
    _rackFactory = &rackFactory;
    _buyListModule = buyListModule;
    _adsSystem = adsSystem;
    _goldModule = goldModule;
    _gameConfig = &gameConfig;
    _dailyQuestModule = dailyQuestModule;
    DeliveryList.OnCountChanged.Subscribe(this, &DeliveryModule::CheckToDelivery);
}

void DeliveryModule::AddBuyListToDelivery()
{
    // The first order added to an idle queue starts its countdown at once; the rest only raise the
    // pending count.
    for (const auto& [product, quantity] : _buyListModule->BuyList)
        DeliveryList.Add({product, quantity});
    _buyListModule->BuyList.Clear();
}

void DeliveryModule::CheckToDelivery(int count)
{
    PendingDeliveriesCount.Set(count);
    // An order added during a countdown waits here; it gets its turn when the finished one is
    // removed.
    if (count == 0 || DeliveryInProgress.Value())
        return;
    const FloatSeconds wait(_gameConfig->DataSO().DeliveryTime);
    _endDeliveryTime = Time::UtcNow() + std::chrono::round<std::chrono::milliseconds>(wait);
    CountDown();
}

Task<> DeliveryModule::CountDown()
{
    DeliveryInProgress.Set(true);
    // The end time is read afresh on each pass, which is how a skip takes effect. A wait of 2.5
    // seconds takes three ticks, so its boxes come after about 3.
    while (SecondsLeft() > 0)
    {
        co_await RealSeconds(1);
        DeliveryCountdown.Set(SecondsLeft());
    }
    // Must be cleared before the order is removed, or CheckToDelivery would see a delivery still
    // running and leave the next order without a countdown.
    DeliveryInProgress.Set(false);
    DeliverFirstOrder();
}

void DeliveryModule::DeliverFirstOrder()
{
    const DeliveryProductData order = DeliveryList[0];
    for (int i = 0; i < order.count; ++i)
    {
        if (order.productStruct.rackPrefab.empty())
            DeliveryProductBox(order.productStruct, {}, {});
        else
            DeliveryRackBox(order.productStruct, {}, {});
    }
    // Progress counts orders, not boxes: an order of five boxes adds 1.
    _dailyQuestModule->NotifyQuestProgress(QuestType::Delivery, 1);
    OnDelivered();
    // Comes last because it starts the next countdown; listeners to OnDelivered still find the
    // delivered order at the front of the list.
    DeliveryList.RemoveAt(0);
}

float DeliveryModule::SecondsLeft() const
{
    return FloatSeconds(_endDeliveryTime - Time::UtcNow()).count();
}

float DeliveryModule::ClampedValueDelivery() const
{
    // With a delivery time of 10 seconds and 2.5 left this gives 0.25; an end time already past
    // counts as 0.
    return InverseLerp(0, _gameConfig->DataSO().DeliveryTime, std::max(SecondsLeft(), 0.0f));
}

void DeliveryModule::TrySkipDeliveryAdRevard()
{
    // The delivery may have ended by the time the ad calls back, so TrySkipDelivery checks again.
    _adsSystem->ShowInterstitialAd([this] { TrySkipDelivery(); });
}

void DeliveryModule::TrySkipDeliveryByMoney()
{
    // The payment stands last so that it is tried only when time is left. After a skip the
    // delivery stays in progress until the next tick, and the time check keeps a second press from
    // paying again.
    if (DeliveryInProgress.Value() && SecondsLeft() > 0 &&
        _goldModule->SpendSoft(_gameConfig->DataSO().deliverySkipCostMoney))
        SkipDelivery();
}

void DeliveryModule::TrySkipDelivery()
{
    if (DeliveryInProgress.Value())
        SkipDelivery();
}

void DeliveryModule::SkipDelivery()
{
    _endDeliveryTime = Time::UtcNow();
    DeliveryCountdown.Set(0);
}

Ref<InteractableProductsBox> DeliveryModule::DeliveryProductBox(const StoreProductStruct& record, Vec3 position,
                                                                Vec3 eulerAngles)
{
    if (ApplicationSystem::IsQuitting())
        return nullptr;
    Log::Info("BuyProduct {}", record.id);
    InteractableProductsBox& box = CreateSizeProductBox(record, GetMinBoxSizeForProduct(record));
    List(*this, ProductBoxesInScene, box);
    PutDown(*box.node, position, eulerAngles, {});
    return box;
}

void DeliveryModule::DeliveryRackBox(const StoreProductStruct& record, Vec3 position, Vec3 eulerAngles)
{
    Log::Info("BuyProduct {}", record.id);
    InteractableRackBox& box = _rackFactory->Create(record);
    RackFactoryInScene.Add(box);
    // The offset lands racks 2 metres along x from where product boxes come down.
    PutDown(*box.node, position, eulerAngles, {2, 0, 0});
}

void DeliveryModule::PutDown(Node& box, Vec3 position, Vec3 eulerAngles, Vec3 bayOffset) const
{
    // A zero vector stands for "not given". The box is then set 0.2 above the ground under the
    // delivery point, or stays where it was made if the ray finds no ground; a zero rotation
    // likewise leaves its angles alone.
    if (!IsZero(position))
        box.SetPosition(position);
    else if (const auto ground = Physics::Raycast({_deliveryPoint->Position() + bayOffset, Axis::Down}))
        box.SetPosition(ground->point + Axis::Up * 0.2f);
    if (!IsZero(eulerAngles))
        box.SetAngles(eulerAngles);
}

int DeliveryModule::BoxCapacity(const StoreProductStruct& record, BoxSize size) const
{
    // Units are counted whole along each axis and are not turned to fit better: a room of 1 x 0.5
    // x 0.5 holds 3 x 2 x 2 = 12 units of 0.3 x 0.2 x 0.2. A size without a room throws.
    const Vec3i cells = Grid::CellsIn(_productBoxGrids.at(size), StoreProductSpawner::UnitSize(record));
    return cells.x * cells.y * cells.z;
}

DeliveryModule::BoxSize DeliveryModule::GetMinBoxSizeForProduct(const StoreProductStruct& record) const
{
    BoxSize best = BoxSize::Huge;
    float leastVolume = Physics::Unlimited;
    for (const auto& [size, room] : _productBoxGrids)
    {
        const float volume = room.x * room.y * room.z;
        // Comparing volumes makes the result independent of the map's order. If the sizes hold 4,
        // 10 and 20 units, a stack of 8 gets the second; a stack that fits none keeps Huge.
        if (volume >= leastVolume || BoxCapacity(record, size) < record.countOnStack)
            continue;
        best = size;
        leastVolume = volume;
    }
    return best;
}

InteractableProductsBox& DeliveryModule::CreateSizeProductBox(const StoreProductStruct& record, BoxSize size) const
{
    const auto factory = _productBoxFactories.find(size);
    if (factory == _productBoxFactories.end())
        throw std::out_of_range("boxSize");
    return factory->second->Create(record);
}
