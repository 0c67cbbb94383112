/*
 * Fills a box's label with the icon, name and count of its product, and keeps the count in step
 * with the list it was given.
 */
#include "floor/boxes/BoxProductPresent.h"

#include "app/localization/LocalizationText.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/text/Label.h"

void BoxProductPresent::SetData(const StoreProductStruct& product)
{
    logo->texture = Texture::Load(product.icon);
    localizationText->SetFullKey(product.FullLocalizeKey());
    SetCountText(0);
}

void BoxProductPresent::SetData(const StoreProductStruct& product,
                                const ObservableList<Ref<StoreProductObject>>& products)
{
    SetData(product);
    // Replaces the 0 that was just set; later changes arrive through the subscription.
    SetCountText(products.Count());
    products.OnCountChanged.Subscribe(this, &BoxProductPresent::SetCountText);
}

void BoxProductPresent::SetCountText(int value)
{
    countText->SetText(value > 0 ? fmt::format("X {}", value) : "");
}
