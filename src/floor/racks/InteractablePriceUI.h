/*
 * Declares the tag that a shelf drives: the shelf links itself in and pushes price and picture,
 * and a use of the tag goes back to the shelf.
 */
#pragma once

#include "app/Namespaces.h"
#include "engine/core/Decimal.h"
#include "engine/render/Texture.h"
#include "floor/interaction/IInteractable.h"

namespace engine
{
class Image;
class Label;
}

namespace GamePlayMech
{

/// The price tag of a shelf. Using it opens the price setter.
class InteractablePriceUI : public Behaviour, public IInteractable
{
public:
    void Interact() override;
    void SetPriceText(Decimal price);
    void SetProductImage(TexturePtr sprite);
    void SetStash(Ref<InteractableStash> stash) { _interactableStash = stash; }

    Ref<Image> productImage;
    Ref<Label> productPrice;

private:
    // Must be set before the tag is used, as Interact goes straight through it; the shelf does so
    // in its OnCreate.
    Ref<InteractableStash> _interactableStash;
};

}
