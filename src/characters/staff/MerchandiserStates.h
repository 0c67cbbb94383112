/*
 * Gives the steps of the merchandiser's round a common base that logs entry and exit and reaches
 * the box in hand. The states keep no box or shelf of their own: both live in the NPCMerchandiser,
 * so what one step chooses is what the next works on. Steps that need an outside service hold a
 * plain reference to it, which must outlive them.
 */
#pragma once

#include "app/Namespaces.h"
#include "characters/framework/NpcState.h"
#include "characters/staff/NPCMerchandiser.h"

namespace StateMachine::NPC::States::Staff
{

/// One step of the merchandiser's round. Each switches to the next itself.
class MerchandiserState : public NpcState
{
public:
    explicit MerchandiserState(NPCMerchandiser& npcMerchandiser) : _npcMerchandiser(npcMerchandiser) {}

    void Enter() override;
    void Exit() override;

protected:
    /// Empty once it has been binned.
    const Ref<InteractableProductsBox>& Box() const { return _npcMerchandiser.TargetInteractableBox; }

    NPCMerchandiser& _npcMerchandiser;
};

// Chooses the next box, either the first one lying about or, if there is none, the first to
// arrive. It overrides Exit to drop its subscription.
class FindProductsBoxState : public MerchandiserState
{
public:
    FindProductsBoxState(NPCMerchandiser& npcMerchandiser, DeliveryModule& deliveryModule)
        : MerchandiserState(npcMerchandiser), _deliveryModule(deliveryModule)
    {
    }

    void SetTargetProductBox(Ref<InteractableProductsBox> box) { _npcMerchandiser.TargetInteractableBox = box; }
    void Exit() override;

private:
    Task<> Run() override;
    void GoFor(Ref<InteractableProductsBox> box);

    DeliveryModule& _deliveryModule;
    /// To new boxes, while none lay about when he began to look.
    Scope _subscription;
};

// Walks to the chosen box and lifts it into the hands, or goes back to the search if it has been
// moved or taken meanwhile.
class TakeProductsBoxState : public MerchandiserState
{
public:
    using MerchandiserState::MerchandiserState;

private:
    Task<> Run() override;
    Task<bool> WalkToBox();
    // Uses the box without a test, so it may be called only while Box() is not empty.
    bool IsBoxFree() const;
};

/// Waits, box in hand, until a shelf has room for its goods.
class FindShelfForProductState : public MerchandiserState
{
public:
    FindShelfForProductState(NPCMerchandiser& npcMerchandiser, RacksModule& racksModule)
        : MerchandiserState(npcMerchandiser), _racksModule(racksModule)
    {
    }

private:
    Task<> Run() override;

    RacksModule& _racksModule;
};

// Brings the box to the stored shelf and waits for the filling to end, then leaves the choice
// between another shelf and the bin to CarryOn.
class PutProductsOnTheShelfState : public MerchandiserState
{
public:
    using MerchandiserState::MerchandiserState;

private:
    Task<> Run() override;
};

// Closes the round: once the box is binned, the search begins again.
class ThrowEmptyBoxInTrashState : public MerchandiserState
{
public:
    ThrowEmptyBoxInTrashState(NPCMerchandiser& npcMerchandiser, InteractableGarbageBinRef& interactableGarbageBinRef)
        : MerchandiserState(npcMerchandiser), _interactableGarbageBinRef(interactableGarbageBinRef)
    {
    }

private:
    Task<> Run() override;

    InteractableGarbageBinRef& _interactableGarbageBinRef;
};

}
