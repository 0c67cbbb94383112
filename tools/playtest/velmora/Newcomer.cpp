#include "playtest/velmora/Newcomer.h"

#include "app/save/SaveLoadService.h"
#include "economy/day/OpenCloseModule.h"
#include "engine/injection/Container.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/text/Label.h"
#include "floor/boxes/InteractableBox.h"
#include "floor/checkout/BoxOfficeMiniGame.h"
#include "floor/checkout/BoxOfficeUI.h"
#include "floor/racks/InteractablePriceUI.h"
#include "floor/racks/InteractableStash.h"
#include "floor/racks/RacksModule.h"
#include "floor/selection/ISelectable.h"
#include "playtest/harness/Hands.h"
#include "playtest/velmora/Entrance.h"
#include "playtest/velmora/RegisterChores.h"
#include "playtest/velmora/WindowChores.h"
#include "ui/hud/UIPriceSetter.h"
#include "ui/milestones/BackstageCurtain.h"
#include "ui/pointers/Pointer.h"
#include "ui/shop/UIShop.h"
#include "ui/tutorial/TutorialManager.h"
#include "ui/tutorial/TutorialModule.h"
#include "ui/tutorial/hints/Fingers.h"
#include "ui/tutorial/hints/TutorialModal.h"
#include "ui/tutorial/hints/TutorialPanelUISubscriber.h"
#include "ui/tutorial/hints/TutorialPointer.h"
#include "ui/tutorial/hints/TutorialTip.h"
#include "ui/tutorial/steps/SceneSteps.h"
#include "ui/windows/HudManager.h"
#include "ui/windows/UIManager.h"

namespace playtest::velmora
{

static const std::string Cereal = "product25";

static Ref<Node> Marked()
{
    const auto markers = Scenes::FindAll<Pointer>();
    const auto shown = std::ranges::find_if(markers, [](const Ref<Pointer>& each) { return each->IsRunning(); });
    return shown == markers.end() ? nullptr : (*shown)->node;
}

static Ref<Node> Fingered()
{
    const Ref<FingerCursor> cursor = Scenes::FindFirst<FingerCursor>();
    return cursor && cursor->finger->IsActive() ? cursor->node->Parent() : nullptr;
}

/// The control of a finger that is not on screen, for its window is closed or something lies over it.
static Ref<Node> Covered()
{
    for (const Ref<FingerCursor>& cursor : Scenes::FindAll<FingerCursor>(Search::All))
        if (cursor->node->IsActive())
            return cursor->node->Parent();
    return nullptr;
}

std::string Newcomer::Reading()
{
    const TutorialManager& manager = TutorialManager::Instance();
    const auto nameOf = [](const Localization& text) { return text.fullKey.substr(text.fullKey.rfind('/') + 1); };
    if (manager.tutorialModal->node->IsActive())
        return nameOf(*manager.tutorialModal->titleTextLocalization);
    return nameOf(*manager.tutorialTip->localizationTipText);
}

bool Newcomer::Follow(const std::function<bool()>& stop)
{
    constexpr double Patience = 60, LongestTutorial = 600;
    const double start = _test.Seconds();
    const auto isOver = [] { return Service<TutorialModule>().IsTutorialFinished; };
    for (double lastAct = start, lastText = start; !isOver();)
    {
        // A hint is given the time to appear, as somebody who reads would give it.
        const std::string text = Reading();
        _test.TryUntil([&] { return isOver() || stop() || Reading() != text; }, 0.7);
        if (stop())
            return false;
        if (Reading() != text)
            continue;

        Note();
        if (Act())
            lastAct = _test.Seconds();
        if (!text.empty() || lastAct == _test.Seconds())
            lastText = _test.Seconds();
        _test.Expect(_test.Seconds() - lastText < 4, "a hint within 4 seconds");
        _test.Expect(_test.Seconds() - lastAct < Patience && _test.Seconds() - start < LongestTutorial,
                     "to get past \"{}\"", text);
    }
    return true;
}

void Newcomer::Note()
{
    const std::string text = Reading();
    if (text.empty() || (!read.empty() && read.back() == text))
        return;
    read.push_back(text);
    _test.Say(text);
    _test.Shot(text);
    if (text != "StoreView")
        return;
    _test.Wait(5);
    _test.Shot("StoreView-end");
}

bool Newcomer::Act()
{
    // What comes in between, a player closes himself.
    if (DismissPopUps(_test))
        return true;
    if (const Ref<Node> control = Fingered())
        FollowFinger(*control);
    else if (const Ref<TutorialModal> modal = Scenes::FindFirst<TutorialModal>())
        Hands(_test).Tap(*modal->doneButton->widget);
    else if (IsWindowOpen() && HasJustObeyed())
        _test.Wait(0.3);
    else if (const Ref<Node> covered = Covered(); IsWindowOpen() && !(covered && IsInOpenWindow(*covered)))
        CloseWindow(_test);
    else if (const Ref<TutorialPointer> hint = Scenes::FindFirst<TutorialPointer>(); hint && !Reading().empty())
        TouchHint(Widget::Of(*hint->node));
    else if (const Ref<Node> marked = Marked())
        FollowMarker(marked);
    else if (const Ref<Node> control = Covered())
        Uncover(*control);
    else
        return MindTheStore();
    return true;
}

void Newcomer::TouchHint(const Widget& hint)
{
    const Vec2 middle = hint.ScreenRect().Center();
    ExpectClearOfTexts(middle, "the touch hint");
    Hands(_test).Drag(middle, middle + (Reading() == "Walk" ? Vec2(0, 70) : Vec2(-60, 0)), 0.4);
    _test.Wait(0.8);
}

void Newcomer::FollowFinger(const Node& control)
{
    const Widget& widget = control.Require<Widget>();
    const Rect rect = widget.ScreenRect();
    for (const Vec2& point : {rect.min, rect.Center(), rect.max})
        ExpectClearOfTexts(point, control.name);
    ExpectHandClearOfOthers(control);
    if (const Ref<Slider> slider = control.Get<Slider>())
        return Hands(_test).Drag(slider->ScreenPointOf(slider->Value()), slider->ScreenPointOf(slider->Value() + 2));
    Hands(_test).Tap(widget);
}

bool Newcomer::IsInOpenWindow(const Node& control)
{
    const Ref<UIPriceSetter> setter = Scenes::FindFirst<UIPriceSetter>(Search::All);
    if (Service<HudManager>().IsIn("UIPriceSetterState"))
        return control.IsInside(*setter->node);
    return Service<UIManager>().IsIn("UIShopState") && control.IsInside(*Scenes::FindFirst<UIShop>(Search::All)->node);
}

bool Newcomer::IsWindowOpen()
{
    return !Service<UIManager>().IsIn("UIHudState") || Service<HudManager>().IsIn("UIPriceSetterState");
}

void Newcomer::Uncover(const Node& control)
{
    // A rack lifted by a stray press takes the window's place, and nothing on it can be used while it hangs in the air.
    if (Service<HudManager>().IsIn("UIMoveState"))
        return PlaceRack();
    if (control.IsInside(*Service<HudManager>().BoxOfficeUI->node))
        return StepBehindRegister(_test, *this);
    if (IsAtRegister())
        return LeaveRegister(_test);
    // The price setter opens at the tag of a shelf that holds goods.
    if (const Ref<UIPriceSetter> setter = Scenes::FindFirst<UIPriceSetter>(Search::All);
        control.IsInside(*setter->node))
        return Held()                 ? Drop()
               : ShelfHolding(Cereal) ? Use(ShelfHolding(Cereal)->interactablePriceUI->node)
                                      : void(Stock(Cereal));
    const UIShop& shop = *Scenes::FindFirst<UIShop>(Search::All);
    if (!control.IsInside(*shop.node))
        return;
    if (!Service<UIManager>().IsIn("UIShopState"))
        return OpenWindow(_test, "ShopButton", "UIShopState");
    // The shop opens on its first view; a player taps his way to the page with the finger.
    for (const Window& tab : shop.windowSwitcher.windows)
        if (control.IsInside(*tab.windowObject) && !tab.windowObject->IsActive())
            return Hands(_test).Tap(*tab.openButton->widget);
    if (IsInReach("Shop/Goods"))
        TapNamed(_test, "Shop/Goods");
}

void Newcomer::FollowMarker(Ref<Node> marked)
{
    if (IsAtRegister())
        return LeaveRegister(_test);
    if (Service<HudManager>().IsIn("UIMoveState"))
        return PlaceRack();

    const Ref<Node> target = marked->GetInParents<ISelectable>()->Transform();
    // The box to pick up is already in the hands, or the hands are full.
    if (Held() && (Held()->node == target || target->Get<InteractableBox>()))
        return Drop();
    // A price tag takes empty hands, and a shelf is filled from the hands.
    if (marked->Get<InteractablePriceUI>())
    {
        if (Held())
            return Drop();
    }
    else if (const auto boxes = BoxesOf(Cereal); target->GetInTree<InteractableStash>() && !Held() && !boxes.empty())
    {
        if (Fetch(boxes.front()))
            return;
    }
    if (target == Counter().node)
        WalkTo(Counter().BehindCashRegisterPoint->Position(), target->Position());
    // The hints may have moved on during the walk.
    if (!TrySelect(target) || Marked() != marked)
        return;
    _test.Shot(Reading() + "-there");
    if (Reading() == "Shelve")
        thumbs.Hold(Actions::Use, [&] { return Marked() != marked; }, 5);
    else
        thumbs.Tap(Actions::Use);
    _obeyed = marked;
    _obeyedAt = _test.Seconds();
}

bool Newcomer::HasJustObeyed() const
{
    // A step ends up to two seconds after the use that it asked for.
    constexpr double Moment = 3;
    return _obeyed && Marked() == _obeyed && _test.Seconds() - _obeyedAt < Moment;
}

bool Newcomer::MindTheStore()
{
    if (BackstageCurtain::Instance().canvasGroup->alpha > 0)
        return _test.Wait(0.5), true;
    if (IsAtRegister())
    {
        if (Counter().SaleStage() != BoxOfficeMiniGame::Stage::Empty)
            return ServeCustomer(_test), true;
        if (Service<OpenCloseModule>().IsOpen.Value() && Service<RacksModule>().HaveProductInRacksStashes())
            return WaitForCustomer(_test, 5), true;
        LeaveRegister(_test);
        return true;
    }
    if (Reading() == "PriceTag")
        return PriceUnmarkedTag();
    // Only the checkout's own hints show while the tutorial waits for a sale.
    if (!IsWaitingForSale())
        return false;
    // Racks and goods come from the terminal, which a player who has sold his finds before the tutorial gets there.
    if (!Service<RacksModule>().HaveProductInRacksStashes())
    {
        if (Service<RacksModule>().GetSceneRackGroups().empty())
            BuyRack("rackShelvingBig");
        if (BoxesOf(Cereal).empty() && !Held())
        {
            Order(Cereal);
            WaitForDeliveries();
        }
        Stock(Cereal);
    }
    OpenForBusiness(_test, *this);
    StepBehindRegister(_test, *this);
    return true;
}

// A tag shows only on a shelf that holds goods, and the step marks none that was hidden when it began. A player who
// has read the tip looks for one on the tutorial's rack, and fills a shelf of it if need be.
bool Newcomer::PriceUnmarkedTag()
{
    const Ref<TutorialPointConnector> anchor =
        TutorialManager::Instance().GetTutorialPointer(TutorialPointType::PriceSetter);
    if (!anchor)
        return false;
    for (const Ref<InteractablePriceUI>& tag : anchor->node->GetAllInTree<InteractablePriceUI>())
        if (tag->node->IsActiveInHierarchy())
            return Held() ? Drop() : Use(tag->node), true;
    const auto boxes = BoxesOf(Cereal);
    if (!Held() && (boxes.empty() || !Fetch(boxes.front())))
        return false;
    Shelve(anchor->node->GetInTree<InteractableStash>(Search::All));
    return true;
}

bool Newcomer::IsWaitingForSale()
{
    const auto& steps = Service<TutorialModule>().Steps();
    const int index = Service<SaveLoadService>()
                          .GetData(SaveKey::TutorialCompleteData)
                          .intContainer.GetValue(TutorialModule::IndexKey);
    return index < std::ssize(steps) && std::dynamic_pointer_cast<BoxOfficeMiniGameStep>(steps[index]) &&
           !steps[index]->IsCompleted;
}

void Newcomer::ExpectHandClearOfOthers(const Node& control) const
{
    // The picture has a margin round the hand; a card or window is only what the hand lies on.
    constexpr float Margin = 0.12f, LargestShare = 3;
    const Ref<FingerCursor> cursor = Scenes::FindFirst<FingerCursor>();
    const Rect picture = Widget::Of(*cursor->finger).ScreenRect();
    const Rect hand = picture.Grown(-Margin * std::min(picture.Size().x, picture.Size().y));
    const float handArea = hand.Size().x * hand.Size().y;
    for (const Ref<Graphic>& graphic : Widgets::VisibleGraphics())
    {
        const Node& node = *graphic->node;
        const Rect rect = graphic->widget->ScreenRect();
        if (node.IsInside(control) || control.IsInside(node) || node.IsInside(*cursor->node) ||
            rect.Size().x * rect.Size().y > LargestShare * handArea)
            continue;
        const Ref<Label> text = graphic.As<Label>();
        const Vec2 middle = (text ? text->InkedScreenRect() : rect).Center();
        _test.Expect(!hand.Contains(middle), "the hand at {} is clear of {} at \"{}\"", control.name, node.name,
                     Reading());
    }
}

void Newcomer::ExpectClearOfTexts(Vec2 pixel, std::string_view what) const
{
    for (const Ref<Node>& text :
         {TutorialManager::Instance().tutorialTip->node, TutorialPanelUISubscriber::Instance().activePanel})
    {
        const Widget& card = text->Require<Widget>();
        _test.Expect(!Widgets::IsShown(card) || !card.ScreenRect().Contains(pixel), "{} is not covered at \"{}\"", what,
                     Reading());
    }
}

}
