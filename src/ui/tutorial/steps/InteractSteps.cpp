/*
 * Leads the player to usable objects and completes some time after one of them is used. Enter
 * calls Begin to run the enter action and get the anchor, collects the objects under it, and
 * passes them to Watch, which subscribes to their use and to the selection system. Selection
 * events then switch the use button's pulse on and off through Select and Deselect, guarded by one
 * flag, while a use starts SetCompleteAsync. Exit clears the line, the pulse, the texts, the
 * listeners and the pointer.
 */
#include "ui/tutorial/steps/InteractSteps.h"

#include "app/refs/InteractableHandlerRef.h"
#include "floor/boxes/InteractableProductsBox.h"
#include "floor/interaction/InteractableHandler.h"
#include "floor/racks/InteractablePriceUI.h"
#include "floor/racks/InteractableStash.h"
#include "floor/selection/SelectionSystemController.h"
#include "floor/visuals/SharedOutline.h"
#include "ui/pointers/Pointer.h"
#include "ui/tutorial/TutorialManager.h"
#include "ui/tutorial/hints/Pulses.h"
#include "ui/tutorial/hints/TipLineVisualizer.h"

namespace UI::Tutorial::Steps
{

static Node& UseButton()
{
    return *TutorialManager::Instance().GetTutorialPointer(TutorialPointType::UseButton)->node;
}

static Node& NodeOf(const Ref<IInteractable>& interactable)
{
    return *interactable.As<Behaviour>()->node;
}

// Turns references to a concrete type into interface references, so that shelves and price tags
// fit the same list.
template <class T>
static std::vector<Ref<IInteractable>> AllUnder(Node& anchor)
{
    const auto found = anchor.GetAllInTree<T>(Search::All);
    return {found.begin(), found.end()};
}

InteractStep::InteractStep(Ref<TutorialPointConnector> connector, const TutorialData& data,
                           Ref<SelectionSystemController> controller, Action onEnter, Action onExit)
    : EntryStep(data),
      _pointConnector(connector),
      _onEnter(std::move(onEnter)),
      _onExit(std::move(onExit)),
      _selectionSystemController(controller)
{
}

Node& InteractStep::Begin()
{
    if (_onEnter)
        _onEnter();
    // An empty connector, or one whose object is gone, is looked up again by the point type of the
    // step's data. The enter action has run by now, so an anchor it puts in place can be found.
    if (!_pointConnector)
        _pointConnector = TutorialManager::Instance().GetTutorialPointer(_tutorialData.tutorialPointType);
    return *_pointConnector->node;
}

void InteractStep::Watch(std::vector<Ref<IInteractable>> interactables)
{
    // Stored before the selection events are subscribed, because IsMySelectable searches this
    // list.
    _interactables = std::move(interactables);
    for (const Ref<IInteractable>& interactable : _interactables)
        interactable->OnInteract.Subscribe(_listeners, [this] { SetCompleteAsync(); });
    SelectionSystemController& selection = *_selectionSystemController;
    selection.OnSelected.Subscribe(_listeners, [this](const Ref<ISelectable>& each) { CheckSelected(each); });
    selection.OnDeselected.Subscribe(_listeners, [this](const Ref<ISelectable>& each) { CheckDeselected(each); });
    ShowTipAndPanel();
}

void InteractStep::Exit()
{
    TipLineVisualizer::Instance().DisableTargetNavigation();
    if (_onExit)
        _onExit();
    // Takes the pulse off the use button if the step ends while an object is still selected.
    Deselect();
    Reset();
    // Empty when InteractableListStep found no active object to mark.
    if (_pointer)
        _pointer->Remove();
}

bool InteractStep::IsMySelectable(const Ref<ISelectable>& selectable) const
{
    const Ref<IInteractable> interactable = GetOn<IInteractable>(selectable);
    return interactable && std::ranges::count(_interactables, interactable) > 0;
}

void InteractStep::CheckSelected(const Ref<ISelectable>& selectable)
{
    // The order matters: the flag is set only for a watched object, and a second selection while
    // it is set adds no second animation.
    if (IsMySelectable(selectable) && !std::exchange(_isSelected, true))
        Select();
}

void InteractStep::CheckDeselected(const Ref<ISelectable>& selectable)
{
    if (IsMySelectable(selectable))
        Deselect();
}

void InteractStep::Select()
{
    // Added anew for each selection, since CallDestroy removes the behaviour when the selection
    // ends.
    _tutorialBreatheAnimation = UseButton().Add<TutorialBreatheAnimation>();
    _tutorialBreatheAnimation->PlayAnimation();
}

void InteractStep::Deselect()
{
    // Exit may come with nothing selected, or after a deselection has already cleaned up. The flag
    // is true only after Select, so the animation used below has been made.
    if (!std::exchange(_isSelected, false))
        return;
    _tutorialBreatheAnimation->CallDestroy();
    // Only InteractableStep adds this glow, so for the list step it stays empty.
    if (_uiOutlineShadow)
        _uiOutlineShadow->Destroy();
}

Task<> InteractableStep::Enter()
{
    const Node& anchor = Begin();
    // Only one object is taken here, unlike in the list step, and finding none is an error.
    const Ref<IInteractable> interactable = anchor.GetInTree<IInteractable>(Search::All);
    if (!interactable)
        throw InvalidOperation("interactableObject is null!");

    _sharedOutline = NodeOf(interactable).GetOrAdd<SharedOutline>();
    _sharedOutline->EnableFor(TutorialOutlineName);
    _pointer = NodeOf(interactable).Add<Pointer>();
    Watch({interactable});
    LeadTo(anchor.Position());
    co_await NextFrame();
}

void InteractableStep::Exit()
{
    if (_sharedOutline) // A box can be sold under the step.
        _sharedOutline->DisableFor(TutorialOutlineName);
    InteractStep::Exit();
}

void InteractableStep::Select()
{
    // No Init call is needed, because the glow sets itself up in its OnStart.
    _uiOutlineShadow = UseButton().Add<UIOutlineShadow>();
    InteractStep::Select();
}

Task<> InteractableStep::SetCompleteAsync()
{
    co_await Seconds(0.5);
    SetComplete();
}

InteractableListStep::InteractableListStep(Ref<TutorialPointConnector> connector, const TutorialData& data,
                                           Ref<SelectionSystemController> controller, std::string interactableType,
                                           Action onEnter, Action onExit, InteractableHandlerRef* handler)
    : InteractStep(connector, data, controller, std::move(onEnter), std::move(onExit)),
      _interactableTypeString(std::move(interactableType)),
      _interactableHandler(handler)
{
}

Task<> InteractableListStep::Enter()
{
    Node& anchor = Begin();
    // Any string other than "InteractableStash" selects the price tags.
    const auto found = _interactableTypeString == "InteractableStash" ? AllUnder<InteractableStash>(anchor)
                                                                      : AllUnder<InteractablePriceUI>(anchor);
    // Only the first active object gets the pointer and the line, but Watch receives the inactive
    // ones too, so using any of them counts. With none active the step still waits, without a
    // pointer or a line.
    const auto first = std::ranges::find_if(found, [](const auto& each) { return NodeOf(each).IsActive(); });
    if (first != found.end())
    {
        _pointer = NodeOf(*first).Add<Pointer>();
        LeadTo(NodeOf(*first).Position());
    }
    Watch(found);
    co_await NextFrame();
}

Task<> InteractableListStep::SetCompleteAsync()
{
    // Read when the object is used, not on entry, so it is the box held at that moment. Without a
    // handler, or with something else in the hands, the result is null and a fixed delay of 2
    // seconds applies.
    const auto box =
        _interactableHandler ? _interactableHandler->Value().currentObject.As<InteractableProductsBox>() : nullptr;
    if (box)
        co_await WaitUntil([box] { return box && box->IsEmpty(); }); // A box sold meanwhile never empties.
    else
        co_await Seconds(2);
    SetComplete();
}

}
