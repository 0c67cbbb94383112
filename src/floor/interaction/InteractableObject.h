#pragma once

#include "app/Namespaces.h"
#include "floor/interaction/IInteractable.h"

namespace Systems::InteractionSystem
{

/// Something that can be carried. Its node also has its body, its collider and its selectable.
class InteractableObject : public Behaviour, public IInteractable
{
public:
    /// The picking up is done by whoever carries it.
    void Interact() override { OnInteract(); }

    void OnTake();
    void OnRelease();
    /// Off: it leaves physics and the selection.
    void EnableCollision(bool value);
    /// The way to destroy it: its holder and the lists of boxes let go of it at once.
    void Discard();

    Event<> OnDiscarded;
    /// Carried by the player or by staff, or being moved.
    bool IsTaken = false;
};

}
