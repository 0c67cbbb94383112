/*
 * Turns one tutorial entry into steps, appended to the caller's list in the order in which the
 * player is to do them. A modal comes first if the entry has one; the point type then selects the
 * anchor registered with the manager, and the steps are built on that anchor's node. The buttons
 * and sliders to press are looked up now and handed to the steps, so their windows must already
 * exist, even if closed. Each step also carries a goal, by which the adviser later judges whether
 * it can be done.
 */
#include "economy/day/OpenCloseModule.h"
#include "floor/checkout/BoxOfficeMiniGame.h"
#include "floor/checkout/BoxOfficeUI.h"
#include "floor/selection/SelectionSystemController.h"
#include "floor/states/ButtonRevertGameplayState.h"
#include "ui/hud/DeliveryUISubscriber.h"
#include "ui/hud/UIPriceSetter.h"
#include "ui/licenses/UILicenseItemTemplate.h"
#include "ui/shop/BuyListViewer.h"
#include "ui/shop/UIShop.h"
#include "ui/shop/UIShopProductTemplate.h"
#include "ui/tutorial/TutorialManager.h"
#include "ui/tutorial/TutorialModule.h"
#include "ui/tutorial/hints/TutorialModal.h"
#include "ui/tutorial/hints/TutorialPointer.h"
#include "ui/tutorial/steps/ControlSteps.h"
#include "ui/tutorial/steps/InteractSteps.h"
#include "ui/tutorial/steps/SceneSteps.h"
#include "ui/tutorial/steps/TouchSteps.h"
#include "ui/windows/HudManager.h"

namespace UI::Tutorial
{

namespace
{

using Goal = TutorialGoal;

// emplace_back returns the new element, so the goal is set on the step just added and no step's
// constructor has to take it.
template <class Step, class... Args>
void Add(TutorialSteps& steps, Goal goal, Args&&... args)
{
    steps.emplace_back(std::make_shared<Step>(std::forward<Args>(args)...))->goal = goal;
}

/// The windows are closed while the steps are built, so the search goes through what is switched off.
template <class T>
T& Under(const Node& anchor)
{
    // The tree must hold a T, as the result is dereferenced at once.
    return *anchor.GetInTree<T>(Search::All);
}

// Throws with the alias in the message, so a tab that was renamed shows up while the steps are
// built.
const Window& TabOf(const Node& shop, std::string_view alias)
{
    const Window* tab = shop.Require<UIShop>().GetWindowByAlies(alias);
    if (!tab)
        throw InvalidOperation(fmt::format("The shop has no tab \"{}\"", alias));
    return *tab;
}

// Four presses in the order of a purchase: open the tab, put a product on the list, buy the list,
// go back.
void AddOrderSteps(TutorialSteps& steps, const Node& shop, const TutorialData& entry)
{
    Add<PressUIButtonStep>(steps, Goal::None, TabOf(shop, "Shop").openButton, entry);
    Add<PressUIButtonStep>(steps, Goal::None, Under<UIShopProductTemplate>(shop).GetCollectToListButton(), entry);
    Add<PressUIButtonStep>(steps, Goal::None, Under<BuyListViewer>(shop).GetBuyButton(), entry);
    Add<PressUIButtonStep>(steps, Goal::None, Under<ButtonRevertGameplayState>(shop).node->Get<Button>(), entry);
}

// Adds two steps in either case: the tab, then the first row whose buy button can be pressed right
// now, or an empty step in its place.
void AddLicenseSteps(TutorialSteps& steps, Node& shop, const TutorialData& entry)
{
    Add<PressUIButtonStep>(steps, Goal::None, TabOf(shop, "Licenses").openButton, entry);
    for (const Ref<UILicenseItemTemplate>& row : shop.GetAllInTree<UILicenseItemTemplate>(Search::All))
        if (row->GetBuyButton()->interactable)
            return Add<PressUIButtonStep>(steps, Goal::None, row->GetBuyButton(), entry);
    // The saved index must mean the same step at every start, whatever is on offer then.
    Add<EmptyStep>(steps, Goal::None);
}

}

// The entry is taken by value because the coroutine can suspend in AddTouchSteps, after which a
// reference to the caller's argument might dangle. The list is only pointed to and must outlive
// the task.
Task<> TutorialModule::AddSteps(TutorialSteps* list, TutorialData entry)
{
    using enum TutorialPointType;
    TutorialSteps& steps = *list;
    const TutorialManager& manager = TutorialManager::Instance();
    if (!entry.modal.IsEmpty())
        Add<ShowModalStep>(steps, Goal::None, manager.tutorialModal, entry);
    // An entry without a point type has no anchor to look up, so it ends with the modal step at
    // most.
    if (entry.tutorialPointType == None)
        co_return;

    // The anchor must be registered by now, since its node is used straight away, even for
    // UseButton, which adds no step of its own.
    const Ref<TutorialPointConnector> anchor = manager.GetTutorialPointer(entry.tutorialPointType);
    Node& object = *anchor->node;
    const auto interact = [&](Goal goal) { Add<InteractableStep>(steps, goal, anchor, entry, _selectionSystem); };
    switch (entry.tutorialPointType)
    {
    case None:
    case UseButton:
        break;
    case LeftJoystick:
    case RotatePanel:
        // Awaited, so that the touch steps are in the list before this task ends.
        co_await AddTouchSteps(list, object, entry);
        break;
    case InteractBox:
        interact(Goal::TakeBox);
        break;
    case Garbage:
        interact(Goal::None);
        break;
    case DeliveryShop:
        interact(Goal::None);
        break;
    case InteractStash:
        Add<InteractableListStep>(steps, Goal::Shelve, anchor, entry, _selectionSystem, "InteractableStash", nullptr,
                                  nullptr, _interactableHandlerRef);
        break;
    case PriceSetter:
        Add<InteractableListStep>(steps, Goal::OpenPriceTag, anchor, entry, _selectionSystem, "InteractablePriceUI");
        break;
    case PriceSetterUI:
        // The slider comes before the button that confirms its value. Both belong to the
        // UIPriceSetter on the anchor's node.
        Add<SliderValueChangeStep>(steps, Goal::MoveSlider, object.Require<UIPriceSetter>().slider, entry);
        Add<PressUIButtonStep>(steps, Goal::ConfirmPrice, object.Require<UIPriceSetter>().confirmButton, entry);
        break;
    case OpenClose:
        // Gets false here and true in AddTouchSteps. It stands ahead of the interaction so that it
        // is entered first.
        Add<BlockOpenBrolickStep>(steps, Goal::None, false, _openCloseModule);
        interact(Goal::OpenStore);
        break;
    case BoxOffice:
        // Three steps in a row: go to the register, serve, leave. Only serving has a goal, and the
        // exit button comes from the HUD, not from the anchor.
        interact(Goal::None);
        Add<BoxOfficeMiniGameStep>(steps, Goal::Serve, object.Require<BoxOfficeMiniGame>());
        Add<PressUIButtonStep>(steps, Goal::None, _hudManager->BoxOfficeUI->buttonExit, entry);
        break;
    case DeliveryShopUI:
        AddOrderSteps(steps, object, entry);
        break;
    case SkipDelivery:
        Add<PressUIButtonStep>(steps, Goal::SkipDelivery, Under<DeliveryUISubscriber>(object).GetSkipDeliveryButton(),
                               entry);
        break;
    case LicenseBuy:
        AddLicenseSteps(steps, object, entry);
        break;
    case CameraBlend:
        Add<ObjectAutoDisableStep>(steps, Goal::None, object, entry, 7.0f);
        break;
    }
}

// The new pointer gets one frame on an active node before the steps are built around it. The hint
// is switched off last, when both steps are in the list.
Task<> TutorialModule::AddTouchSteps(TutorialSteps* steps, Ref<Node> hint, TutorialData entry)
{
    const Ref pointer = hint->Add<TutorialPointer>();
    co_await NextFrame();
    Log::Info("Tutorial pointer added{}", hint->name);
    Add<BlockOpenBrolickStep>(*steps, Goal::None, true, _openCloseModule);
    Add<PointerWithDelayStep>(*steps, Goal::None, pointer, entry);
    hint->SetActive(false);
}

// With Goal::None the adviser lets the step proceed whatever the state of the store.
void TutorialModule::AddInteractableStepWithOutlineOrderRecipes(TutorialSteps& steps,
                                                                Ref<TutorialPointConnector> anchor,
                                                                const TutorialData& entry) const
{
    Add<InteractableStep>(steps, Goal::None, anchor, entry, _selectionSystem);
}

}
