#pragma once

#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/Image.h"
#include "second_game/game/Mode.h"
#include "second_game/player/items/ItemType.h"

namespace Quendal
{

/// Something that needs the hammer or the broom held on it.
class ItemToMaintainScript final : public Behaviour
{
public:
    /// In quarter-second steps.
    float durationForMaintain = 4;
};

/// What a money bag holds.
class GainScript final : public Behaviour
{
public:
    CollactableType type = CollactableType::Money;
    int amount = 0;
};

/// A thing that the player can look at and act on.
class ItemScript final : public Behaviour
{
public:
    ItemScript(ItemType type, std::string name, InteractionType verb)
        : itemType(type), Name(std::move(name)), interactionType(verb)
    {
    }

    /// Over all items, one interaction is accepted in half a second.
    void Interact();
    /// Removes the object: for good when it is a one-off.
    void UseUp();

    bool IsHoldToMaintain() const;
    void ResetProgress();
    void UpdateSprite();

    void ActivateCollidersAndRigidbody();
    void DeactivateCollidersAndRigidbody();

    ItemType itemType;
    std::string Name;
    InteractionType interactionType;
    Event<> eventToInvokeWhenInteract;
    Hand_Type NeededHandType = Hand_Type::Any;
    /// It is used up and takes nothing more.
    bool isInteracted = false;
    /// Fades with the progress.
    Ref<MeshRenderer> sprite;
    /// Runs from 1, untouched, to 0, done.
    Ref<Image> imageToFill;
    /// Holds that image; shown while the item is worked on.
    Ref<Node> progressPanel;
    double lastTime = 0;

private:
    void Act();
    void SetSolid(bool solid);
    Routine Sleep();
    Routine FallApart();
};

}
