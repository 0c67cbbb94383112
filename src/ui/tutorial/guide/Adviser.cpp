#include "ui/tutorial/guide/Adviser.h"

#include "characters/customers/NPCClientsController.h"
#include "economy/day/DaysAndTimeModule.h"
#include "engine/injection/Container.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/controls/Button.h"
#include "floor/checkout/BoxOfficeMiniGame.h"
#include "floor/checkout/BoxOfficeUI.h"
#include "floor/placement/MoveObjectUI.h"
#include "floor/player/PlayerLook.h"
#include "floor/states/GameplayStateMachine.h"
#include "floor/states/MiniGameState.h"
#include "ui/hud/DayNightSubscriber.h"
#include "ui/hud/UIPriceSetter.h"
#include "ui/licenses/UILicenseItemTemplate.h"
#include "ui/milestones/BackstageCurtain.h"
#include "ui/milestones/NewLevelWindow.h"
#include "ui/shop/BuyListViewer.h"
#include "ui/shop/UIShop.h"
#include "ui/shop/UIShopProductTemplate.h"
#include "ui/tutorial/TutorialManager.h"
#include "ui/windows/HudManager.h"
#include "ui/windows/UIManager.h"
#include "ui/windows/WindowAnimation.h"

namespace UI::Tutorial
{

template <class T>
static Ref<T> Find()
{
    return Scenes::FindFirst<T>(Search::All);
}

Adviser::Adviser()
    : _counter(Find<BoxOfficeMiniGame>()),
      _customers(Find<NPCClientsController>()),
      _shop(Find<UIShop>()),
      _firstCard(Find<UIShopProductTemplate>()),
      _cart(Find<BuyListViewer>()),
      _licenses(_shop->GetWindowByAlies("Licenses")->windowObject->GetAllInTree<UILicenseItemTemplate>(Search::All)),
      _clock(Find<DayNightSubscriber>()),
      _levelUp(Find<NewLevelWindow>()),
      _movePanel(Find<MoveObjectUI>())
{
    _counter->EndMiniGame.Subscribe(this, [this] { ++_sales; });
    Service<HudManager>().PriceSetter->confirmButton->OnClick.Subscribe(this, [this] { _hasSetPrice = true; });
}

void Adviser::MarkPose()
{
    _markedPosition = PlayerLook::Instance().playerBody->Position();
    _markedAngles = PlayerLook::Instance().TargetAngles();
}

Advice Adviser::Advise(TutorialGoal goal) const
{
    const Advice advice = AdviseOn(goal);
    return advice.verdict == Advice::Verdict::Moot ? advice : ClosePopUp().value_or(advice);
}

Advice Adviser::AdviseOn(TutorialGoal goal) const
{
    constexpr float FewSteps = 2, GoodTurn = 30;
    const PlayerLook& player = PlayerLook::Instance();

    using enum TutorialGoal;
    switch (goal)
    {
    case None:
        return Advice::Proceed();
    case Read:
    case Watch:
        return OnFloor();
    // The keys, and a drag that misses the hint, count as well.
    case Walk:
        return glm::length(Flat(player.playerBody->Position() - _markedPosition)) > FewSteps ? Advice::Moot()
                                                                                             : OnFloor();
    case Look:
        return glm::distance(player.TargetAngles(), _markedAngles) > GoodTurn ? Advice::Moot() : OnFloor();
    case TakeBox:
        return this->TakeBox();
    case Shelve:
        return this->Shelve();
    case BinBox:
        return this->BinBox();
    case OpenPriceTag:
        return this->OpenPriceTag();
    case MoveSlider:
        return SetPrice("MoveSlider");
    case ConfirmPrice:
        return SetPrice("ConfirmPrice");
    case UnblockSign:
        return Service<DaysAndTimeModule>().DayFinished.Value() ? StartNewDay() : Advice::Proceed();
    case OpenStore:
        return this->OpenStore();
    case GoToRegister:
        return this->GoToRegister();
    case Serve:
        return this->Serve();
    case LeaveRegister:
        return this->LeaveRegister();
    case OpenShop:
        return IsInShop() ? Advice::Moot() : OnFloor();
    case OrderTab:
    case AddToCart:
    case Pay:
        return Order(goal);
    case CloseShop:
        return IsInShop() ? Advice::Proceed("CloseWindow") : Advice::Moot();
    case SkipDelivery:
        return this->SkipDelivery();
    case LicenseTab:
    case BuyLicense:
        return this->BuyLicense(goal);
    }
    return Advice::Proceed();
}

Adviser::Obstacle Adviser::ClosePopUp() const
{
    // An ad or the pause screen stops the time.
    if (Time::Scale() == 0 || BackstageCurtain::Instance().canvasGroup->alpha > 0)
        return Advice::Wait();
    if (_levelUp->activeWindow->IsActive())
        return Advice::Press(_levelUp->closeButtons.front()->node, {});
    return std::nullopt;
}

Adviser::Obstacle Adviser::ReturnToFloor() const
{
    // From the top down: the shop opens over a rack that is being moved.
    if (!Service<UIManager>().IsIn("UIHudState") || IsSettingPrice())
    {
        const Ref<WindowAnimation> window = Scenes::FindFirst<WindowAnimation>();
        const Ref<Node> close = window ? window->node->Find("Close") : nullptr;
        return close ? Advice::Press(close, "CloseWindow") : Advice::Wait();
    }
    if (IsAtRegister())
        return Advice::Press(Service<HudManager>().BoxOfficeUI->buttonExit->node, "LeaveRegister");
    if (IsMoving())
        return Advice::Press(_movePanel->_placeButton->node, "PutDown");
    return std::nullopt;
}

Advice Adviser::OnFloor(const Advice& advice) const
{
    return advice.verdict == Advice::Verdict::Moot ? advice : ReturnToFloor().value_or(advice);
}

Advice Adviser::AsDetour(Advice advice)
{
    if (advice.verdict == Advice::Verdict::Proceed)
        advice.verdict = Advice::Verdict::Detour;
    return advice;
}

Ref<Node> Adviser::AnchorOf(TutorialPointType type)
{
    const Ref<TutorialPointConnector> anchor = TutorialManager::Instance().GetTutorialPointer(type);
    return anchor ? anchor->node : nullptr;
}

bool Adviser::IsAtRegister()
{
    return Service<GameplayStateMachine>().IsIn<MiniGameState>();
}

bool Adviser::IsMoving()
{
    return Service<HudManager>().IsIn("UIMoveState");
}

bool Adviser::IsInShop()
{
    return Service<UIManager>().IsIn("UIShopState");
}

bool Adviser::IsSettingPrice()
{
    return Service<HudManager>().IsIn("UIPriceSetterState");
}

bool Adviser::IsEndDayShown() const
{
    return _clock->endDayButton->IsUsable();
}

}
