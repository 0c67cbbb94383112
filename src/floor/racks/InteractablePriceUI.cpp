/*
 * Passes the use of a price tag on to its shelf, and shows the price and picture that the shelf
 * hands over.
 */
#include "floor/racks/InteractablePriceUI.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/text/Label.h"
#include "floor/racks/InteractableStash.h"

namespace GamePlayMech
{

void InteractablePriceUI::Interact()
{
    OnInteract();
    _interactableStash->PriceInteract();
}

void InteractablePriceUI::SetPriceText(Decimal price)
{
    // Up to two decimals without trailing zeros: 2.50 shows as 2.5.
    productPrice->SetText(price.ToString("0.##"));
}

void InteractablePriceUI::SetProductImage(TexturePtr sprite)
{
    productImage->texture = std::move(sprite);
}

}
