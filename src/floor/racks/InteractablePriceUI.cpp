#include "floor/racks/InteractablePriceUI.h"

#include "app/refs/InteractableHandlerRef.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/text/Label.h"
#include "floor/interaction/InteractableHandler.h"
#include "floor/racks/InteractableStash.h"
#include "floor/selection/ResponsiveSelectableObject.h"

namespace GamePlayMech
{

void InteractablePriceUI::OnEnable()
{
    if (!_hands->IsInitialized())
        return;
    // A tag is of no use to full hands, and would only take the selection from the shelves around it.
    _hands->Value().IsCarrying.Subscribe(WhileEnabled(), [this](bool isCarrying) {
        node->Require<ResponsiveSelectableObject>().SetEnabled(!isCarrying);
        node->Require<Collider>().SetEnabled(!isCarrying);
    });
}

void InteractablePriceUI::Interact()
{
    OnInteract();
    _interactableStash->PriceInteract();
}

void InteractablePriceUI::SetPriceText(Decimal price)
{
    productPrice->SetText(price.ToString("0.##"));
}

void InteractablePriceUI::SetProductImage(TexturePtr sprite)
{
    productImage->texture = std::move(sprite);
}

}
