#pragma once

#include "app/Namespaces.h"
#include "floor/interaction/InteractableObject.h"

class HudManager;
class InteractableHandlerRef;

namespace Systems::InteractionSystem
{

/// The player's hands: they pick boxes up, open them, feed shelves from them and drop them.
class InteractableHandler : public Behaviour
{
public:
    void Construct(InteractableHandlerRef& interactableHandlerRef,
                   InteractionSystemController& interactionSystemController, HudManager& hudManager);

    bool IsHandBusy() const { return bool(currentObject); }
    Ref<Node> Snap() const { return snapPoint; }
    void CatchObject(InteractableObject& interactableObject);
    void DropCurrentObject();
    /// Opens or shuts a product box; unpacks a rack box.
    void OpenBox();

    /// Where a held object sits; a child of the player's point of view.
    Ref<Node> snapPoint;
    Ref<InteractableObject> currentObject;

private:
    void OnEnable() override;
    void OnInteractPerformed(const Ref<IInteractable>& interactable);
    void OnInteractCanceled(const Ref<IInteractable>& interactable);
    void LetGo();
    void PullOutOfWalls(Node& object) const;

    /// A picked-up object is still on its way into the hands.
    bool _interactInProgress = false;
    Scope _whileHolding;
    Ref<InteractionSystemController> _interactionSystemController;
    Ref<HudManager> _hudManager;
};

}
