/*
 * Runs a sale at the counter, from the goods laid down to the credited payment. SetProductList
 * starts it, CheckProduct moves each product from the active list to the stash, and the scan that
 * lands on an empty active list offers the payment. SetMoneyFromClient then fixes the cash handed
 * over and fills the register's screen, and AddCurrencyForProducts credits the amount and clears
 * the counter. The stage records how far this has gone, while HaveSeller separately keeps the
 * register to one seller at a time.
 */
#include "floor/checkout/BoxOfficeMiniGame.h"

#include "app/audio/AudioController.h"
#include "app/audio/AudioDataConfig.h"
#include "app/config/GameConfig.h"
#include "app/refs/BoxOfficeMiniGameRef.h"
#include "app/refs/InteractableHandlerRef.h"
#include "app/services/AdsSystem.h"
#include "characters/customers/NPCOrderQueue.h"
#include "characters/customers/PayProductsState.h"
#include "economy/currency/GoldModule.h"
#include "economy/level/LevelModule.h"
#include "economy/products/StoreProductConfigs.h"
#include "economy/quests/DailyQuestModule.h"
#include "engine/render/Outline.h"
#include "engine/tween/Tweens.h"
#include "floor/checkout/BoxOfficeCatchedProduct.h"
#include "floor/checkout/BoxOfficeUI.h"
#include "floor/grid/Grid.h"
#include "floor/input/AdaptivePlayerControl.h"
#include "floor/interaction/InteractableHandler.h"
#include "floor/products/StoreProductObject.h"
#include "floor/states/GameplayStateMachine.h"
#include "floor/states/MiniGameState.h"
#include "floor/visuals/SharedOutline.h"
#include "ui/windows/HudManager.h"

namespace MiniGames::BoxOfficeMiniGame
{

namespace
{

constexpr float ScanSeconds = 0.5f;
constexpr float CashSeconds = 0.2f;

}

void BoxOfficeMiniGame::Construct(BoxOfficeMiniGameRef& boxOfficeMiniGameRef, HudManager& hudManager,
                                  GameplayStateMachine& gameplayStateMachine, GameConfig& gameConfig,
                                  LevelModule& levelModule, GoldModule& goldModule, AdsSystem& adsSystem,
                                  DailyQuestModule& dailyQuestModule, InteractableHandlerRef& interactableHandlerRef)
{
    _hudManager = hudManager;
    _gameplayStateMachine = gameplayStateMachine;
    _gameConfig = &gameConfig;
    _levelModule = levelModule;
    _goldModule = goldModule;
    _adsSystem = adsSystem;
    _dailyQuestModule = dailyQuestModule;
    _interactableHandlerRef = &interactableHandlerRef;
    boxOfficeMiniGameRef.SetValue(this);
    // Init reads the HUD manager at once, so it starts only when the fields above are set.
    Init();
}

Task<> BoxOfficeMiniGame::Init()
{
    // The overlay enters itself in the HUD manager in its own Construct, which may run after this
    // one, so the counter waits for it.
    co_await WaitUntil([this] { return _hudManager->BoxOfficeUI; });
    _boxOfficeUI = _hudManager->BoxOfficeUI;
    _hudManager->BoxOfficeMiniGame = this;
    _boxOfficeUI->boxOfficeScreenUI->SetRectTransform(*screenUIPivot);
}

void BoxOfficeMiniGame::Interact()
{
    OnInteract();
    // Testing and taking the place are one step. If somebody already stands there, the state
    // machine is left alone.
    if (!TryStandBehindCashRegister())
        return;
    _gameplayStateMachine->SetState(std::make_shared<MiniGameState>(
        cameraHandler, _hudManager, checkInput, [this] { OnEnterRegister(); }, [this] { OnLeaveRegister(); }));
}

void BoxOfficeMiniGame::OnEnterRegister()
{
    _hudManager->SetNewState("UIBoxOfficeState");
    _hudManager->AdaptivePlayerControl->SwitchState(AdaptiveUITypes::HideAll);
}

void BoxOfficeMiniGame::OnLeaveRegister()
{
    // The box that the player brought to the register is still in the hands, and wants its buttons: without them a
    // rack box could be neither put down nor unpacked.
    const bool holdsBox = _interactableHandlerRef->Value().IsHandBusy();
    _hudManager->AdaptivePlayerControl->SwitchState(holdsBox ? AdaptiveUITypes::CatchBox : AdaptiveUITypes::Default);
}

void BoxOfficeMiniGame::ExitCashRegister()
{
    // The exchange frees the register and tells whether it was taken, so leaving an unmanned
    // register changes nothing and is only logged.
    if (!std::exchange(HaveSeller, false))
        Log::Error("There is no one at the checkout to go out!");
}

Vec3 BoxOfficeMiniGame::FreePositionBeforeScanning()
{
    return gridProductsBeforeScanning->Add(nullptr, false);
}

void BoxOfficeMiniGame::SetProductList(Products storeProductObjects)
{
    // The total is summed over the stash, so it has to start empty for each customer.
    CurrentStashProducts.clear();
    CurrentActiveProducts = std::move(storeProductObjects);
    for (const Ref<StoreProductObject>& product : CurrentActiveProducts)
        AddProductToSnap(*product);
    // The stage is set before the event, so that a listener who starts scanning at once finds the
    // sale open; a scan that lands in another stage never asks for the payment.
    _stage = Stage::Scanning;
    AddProducts();
}

void BoxOfficeMiniGame::AddProductToSnap(StoreProductObject& product)
{
    // The marker leads from the node back to its product, and CheckProduct takes it off again.
    product.node->Add<BoxOfficeCatchedProduct>().currentStoreProduct = product;
    product.node->GetOrAdd<Outline>().SetEnabled(true);
    product.SetTappable(true);
}

Task<> BoxOfficeMiniGame::CheckProduct(Ref<BoxOfficeCatchedProduct> marker)
{
    const Ref<StoreProductObject> product = marker->currentStoreProduct;
    // A product that is no longer on the active list has been scanned already. Ending here keeps
    // it from entering the stash, and so the total, twice.
    if (std::erase(CurrentActiveProducts, product) == 0)
        co_return;
    marker->Remove();
    TakeOutlinesOff();
    product->node->Require<Outline>().SetEnabled(false);
    CurrentStashProducts.push_back(product);
    const Vec3 target = gridProductsAfterScanning->Add(product->GridObject(), false);
    gridProductsBeforeScanning->Remove(product->GridObject());
    AudioController::CreateSoundBuilder()
        .WithVolume(0.25f)
        .WithPosition(node->Position())
        .Play(AudioDataConfig::Instance().BeepProductInOfficeBox, SoundConfiguration::Effect3D);

    Tweens::RotateLocal(product->node, NoRotation, ScanSeconds);
    // The product left the active list before this wait. With two products scanned 0.2 s apart,
    // the list is already empty when the first lands after 0.5 s, so that one asks for the
    // payment; the second lands at 0.7 s, finds the stage changed and stops.
    co_await Tweens::Move(product->node, target, ScanSeconds);
    // The first scan to land on an empty list asks for the payment; scans still on their way then ask no more.
    if (!CurrentActiveProducts.empty() || _stage != Stage::Scanning)
        co_return;

    // Set before the two calls below: if one of them leads straight to SetMoneyFromClient, the
    // later stage it sets is not overwritten.
    _stage = Stage::PaymentOffered;
    NpcOrderQueue->FirstNpcInOrder().GiveMoney();
    GiveMoney();
}

/// The counter is selected, and so outlined, while the player stands behind it.
void BoxOfficeMiniGame::TakeOutlinesOff() const
{
    if (const Ref<SharedOutline> shared = node->Get<SharedOutline>())
        shared->Remove();
    if (const Ref<Outline> outline = node->Get<Outline>())
        outline->Remove();
}

Decimal BoxOfficeMiniGame::GetCurrentTotalPriceForProducts() const
{
    Decimal total;
    for (const Ref<StoreProductObject>& product : CurrentStashProducts)
        total += product->Price;
    // The sum is rounded, not each price: two prices of 1.004 make 2.008 and so 2.01, where
    // rounding them singly would give 2.00.
    return total.Round(2);
}

void BoxOfficeMiniGame::SetMoneyFromClient(PaymentType offerType)
{
    _stage = Stage::PaymentTaken;
    // Cash is the total plus a random extra, which becomes the change: a total of 12.50 and an
    // extra of 30 make 42.50 handed over and 30 due back. For a card the 0 also tells
    // SetChangeAndOpenUI which panel to open.
    _howMuchNpcGiveCash =
        offerType == PaymentType::Card ? 0 : GetCurrentTotalPriceForProducts() + Random::Below(0, 100);
    NpcOrderQueue->FirstNpcInOrder().OnMoneyTook();
    SetChangeAndOpenUI();
}

void BoxOfficeMiniGame::SetChangeAndOpenUI()
{
    const Decimal total = GetCurrentTotalPriceForProducts();
    _boxOfficeUI->SetReceivedCash(_howMuchNpcGiveCash);
    _boxOfficeUI->SetTotalCash(total);
    _boxOfficeUI->SetChangeCash(_howMuchNpcGiveCash - total);
    // Any cash other than 0 opens the cash panel, and 0 the card panel.
    _boxOfficeUI->ActivateInputPanel(_howMuchNpcGiveCash != 0);
}

void BoxOfficeMiniGame::AddCurrencyForProducts(Decimal product)
{
    _stage = Stage::Empty;
    Log::Info("Adding currency {0}", product);
    _goldModule->AddSoft(product.ToInt());
    // The quests look through the stash, so they must be told before the loop below empties it.
    ReportQuestProgress(product.ToInt());
    _boxOfficeUI->DeactivateInputPanels();
    // The exchange empties the member first, so the stash no longer lists a product while its node
    // is being destroyed.
    for (const Ref<StoreProductObject>& sold : std::exchange(CurrentStashProducts, {}))
        sold->node->Destroy();
    // A forced clearing reaches no wait, so the money is gone before the queue moves on to its
    // next customer.
    ClearCashObjects(true);
    NpcOrderQueue->FinishClientOrder();
    gridProductsBeforeScanning->ClearGrid();
    gridProductsAfterScanning->ClearGrid();
    AddExp();
    CheckShowAds();
    // This event comes last, so its listeners find the stage empty and the stash and both grids
    // cleared.
    EndMiniGame();
}

void BoxOfficeMiniGame::ReportQuestProgress(int credited)
{
    _dailyQuestModule->NotifyQuestProgress(QuestType::Order, 1);
    // An order counts even when nothing was credited, but earnings are reported only above zero.
    if (credited > 0)
        _dailyQuestModule->NotifyQuestProgress(QuestType::EarnMoney, credited);
    for (const Ref<StoreProductObject>& sold : CurrentStashProducts)
    {
        const StoreProductStruct& record = StoreProductConfigs::GetStoreProduct(sold->ID);
        // Each product sold counts by itself, so three drinks give three steps. A record that is
        // both drink and food counts for both quests.
        if (record.IsDrink())
            _dailyQuestModule->NotifyQuestProgress(QuestType::PourDrink, 1);
        if (record.IsFood())
            _dailyQuestModule->NotifyQuestProgress(QuestType::CookFood, 1);
    }
}

void BoxOfficeMiniGame::AddExp()
{
    _levelModule->AddBrolickExp(_gameConfig->DataSO().ExperiancePerOrder);
}

void BoxOfficeMiniGame::CheckShowAds()
{
    // With OrdersForAds at 3, the first two sales return here with the counter at 1 and 2; the
    // third resets it to 0 and shows the ad.
    if (++_currentOrderForAds < _gameConfig->DataSO().OrdersForAds)
        return;
    _currentOrderForAds = 0;
    _adsSystem->ShowInterstitialAd();
}

Vec3 BoxOfficeMiniGame::SellersHand() const
{
    return cameraHandler->Position() + Axis::Down * 0.1f;
}

void BoxOfficeMiniGame::AddCashObject(const Template& cashObjectPrefab)
{
    constexpr float Scatter = 0.02f;
    Node& money =
        Instantiate(cashObjectPrefab, {.parent = cashPoint,
                                       .position = cameraHandler->Position() + Axis::Down * _distanceBetweenCash,
                                       .rotation = NoRotation});
    // The height grows with the pieces already lying there: at a step of 0.0025 the fifth piece
    // rests 0.01 above the cash point. The sideways scatter keeps the pile from looking like one
    // block.
    const Vec3 offset{Random::Between(-Scatter, Scatter), _distanceBetweenCash * float(_cashObjects.size()),
                      Random::Between(-Scatter, Scatter)};
    Tweens::Move(money, cashPoint->Position() + offset, CashSeconds);
    _cashObjects.push_back(money);
}

void BoxOfficeMiniGame::ClearLastCashObject()
{
    if (_cashObjects.empty())
        return;
    const Ref<Node> money = _cashObjects.back();
    // The piece leaves the list before it flies, so a quick second call takes the next one down
    // and a new piece gets the right height.
    _cashObjects.pop_back();
    Tweens::Move(money, SellersHand(), CashSeconds).OnComplete(money, [money] { money->Destroy(); });
}

Task<> BoxOfficeMiniGame::ClearCashObjects(bool isForce)
{
    // CashUI::AddCash takes no money while this is set.
    isClearCashAnimationInProgress = true;
    // A sale credited while an earlier call waits here has taken the money at once; that call then finds it gone.
    for (const Ref<Node>& money : std::vector(_cashObjects))
    {
        // Without force the pieces fly off one after another, 0.2 s each, so a pile of five takes
        // about a second.
        if (money && !isForce)
            co_await Tweens::Move(money, SellersHand(), CashSeconds);
        if (money)
            money->Destroy();
        std::erase(_cashObjects, money);
    }
    isClearCashAnimationInProgress = false;
}

}
