#pragma once

#include "app/Namespaces.h"
#include "ui/tutorial/steps/EntryStep.h"

class InteractableHandlerRef;
class SharedOutline;

namespace UI::Tutorial::Steps
{

/// A step that leads to something to use, and makes the use button pulse while the player looks at it.
class InteractStep : public EntryStep
{
public:
    static constexpr const char* TutorialOutlineName = "TutorialOutline";
    using Action = std::function<void()>;

    InteractStep(Ref<TutorialPointConnector> connector, const TutorialData& data,
                 Ref<SelectionSystemController> controller, Action onEnter = {}, Action onExit = {});
    void Exit() override;

protected:
    /// Runs the enter action. Answers with the anchor's node, or that of the anchor which has replaced it.
    Node& Begin();
    void Watch(std::vector<Ref<IInteractable>> interactables);
    virtual void Select();
    virtual Task<> SetCompleteAsync() = 0;

    Ref<Pointer> _pointer;
    Ref<UIOutlineShadow> _uiOutlineShadow;

private:
    bool IsMySelectable(const Ref<ISelectable>& selectable) const;
    void CheckSelected(const Ref<ISelectable>& selectable);
    void CheckDeselected(const Ref<ISelectable>& selectable);
    void Deselect();

    std::vector<Ref<IInteractable>> _interactables;
    bool _isSelected = false;
    Ref<TutorialPointConnector> _pointConnector;
    Action _onEnter, _onExit;
    Ref<SelectionSystemController> _selectionSystemController;
    Ref<TutorialBreatheAnimation> _tutorialBreatheAnimation;
};

/// Waits for the anchored object, which is outlined, to be used.
class InteractableStep : public InteractStep
{
public:
    using InteractStep::InteractStep;
    Task<> Enter() override;
    void Exit() override;

private:
    void Select() override;
    Task<> SetCompleteAsync() override;

    Ref<SharedOutline> _sharedOutline;
};

/// Waits for any shelf, or any price tag, under the anchor to be used; with a box in the hands, until that is empty.
class InteractableListStep : public InteractStep
{
public:
    InteractableListStep(Ref<TutorialPointConnector> connector, const TutorialData& data,
                         Ref<SelectionSystemController> controller, std::string interactableType, Action onEnter = {},
                         Action onExit = {}, InteractableHandlerRef* handler = nullptr);
    Task<> Enter() override;

private:
    Task<> SetCompleteAsync() override;

    std::string _interactableTypeString;
    InteractableHandlerRef* _interactableHandler;
};

}
