#pragma once

#include "app/Namespaces.h"
#include "engine/core/Decimal.h"
#include "floor/checkout/PaymentObject.h"
#include "floor/interaction/IInteractable.h"

class AdsSystem;
class BoxOfficeMiniGameRef;
class DailyQuestModule;
class GameConfig;
class GameplayStateMachine;
class GoldModule;
class HudManager;
class InteractableHandlerRef;
class LevelModule;
class StoreProductObject;

namespace MiniGames::BoxOfficeMiniGame
{

/// The checkout counter, where the player or a cashier scans the goods of the first customer and takes the payment.
class BoxOfficeMiniGame : public Behaviour, public IInteractable
{
public:
    using Products = std::vector<Ref<StoreProductObject>>;

    /// How far the sale is, whoever stands at the register.
    enum class Stage
    {
        Empty,
        Scanning,
        PaymentOffered,
        PaymentTaken
    };

    void Construct(BoxOfficeMiniGameRef& boxOfficeMiniGameRef, HudManager& hudManager,
                   GameplayStateMachine& gameplayStateMachine, GameConfig& gameConfig, LevelModule& levelModule,
                   GoldModule& goldModule, AdsSystem& adsSystem, DailyQuestModule& dailyQuestModule,
                   InteractableHandlerRef& interactableHandlerRef);

    /// Puts the player behind the register, unless somebody is there.
    void Interact() override;
    bool TryStandBehindCashRegister() { return !std::exchange(HaveSeller, true); }
    void ExitCashRegister();

    Stage SaleStage() const { return _stage; }
    /// Reserves the next place for a product that the customer puts down.
    Vec3 FreePositionBeforeScanning();
    void SetProductList(Products storeProductObjects);
    /// Scans a product; ends when it lies on the other side.
    Task<> CheckProduct(Ref<BoxOfficeCatchedProduct> product);
    /// Of the scanned products.
    Decimal GetCurrentTotalPriceForProducts() const;

    void SetMoneyFromClient(PaymentType offerType);
    /// What the customer has handed over; 0 for a card.
    Decimal GetCurrentCurrentCashForProducts() const { return _howMuchNpcGiveCash; }
    /// Credits the whole units of that amount and ends the sale.
    void AddCurrencyForProducts(Decimal product);

    void AddCashObject(const Template& cashObjectPrefab);
    void ClearLastCashObject();
    Task<> ClearCashObjects(bool isForce);

    /// A customer's products lie on the counter.
    Event<> AddProducts;
    /// The customer holds out the payment.
    Event<> GiveMoney;
    /// A sale has been credited.
    Event<> EndMiniGame;

    /// Scanned, and still to scan.
    Products CurrentStashProducts;
    Products CurrentActiveProducts;
    bool HaveSeller = false;
    bool isClearCashAnimationInProgress = false;

    Ref<Node> cameraHandler;
    Ref<Grid> gridProductsBeforeScanning;
    Ref<Grid> gridProductsAfterScanning;
    Ref<Node> checkInput;
    Ref<Node> cashPoint;
    Ref<Node> screenUIPivot;
    Ref<Node> NpcNoProductsPoint;
    Ref<NPCOrderQueue> NpcOrderQueue;
    Ref<Node> BehindCashRegisterPoint;

private:
    Task<> Init();
    void OnEnterRegister();
    void OnLeaveRegister();
    void AddProductToSnap(StoreProductObject& product);
    void SetChangeAndOpenUI();
    void ReportQuestProgress(int credited);
    void TakeOutlinesOff() const;
    void AddExp();
    void CheckShowAds();
    Vec3 SellersHand() const;

    Stage _stage = Stage::Empty;
    std::vector<Ref<Node>> _cashObjects;
    Decimal _howMuchNpcGiveCash;
    int _currentOrderForAds = 0;
    float _distanceBetweenCash = 0.0025f;

    Ref<BoxOfficeUI> _boxOfficeUI;
    Ref<HudManager> _hudManager;
    Ref<GameplayStateMachine> _gameplayStateMachine;
    GameConfig* _gameConfig = nullptr;
    Ref<LevelModule> _levelModule;
    Ref<GoldModule> _goldModule;
    Ref<AdsSystem> _adsSystem;
    Ref<DailyQuestModule> _dailyQuestModule;
    InteractableHandlerRef* _interactableHandlerRef = nullptr;
};

}
