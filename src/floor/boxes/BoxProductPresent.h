#pragma once

#include "engine/core/ObservableList.h"
#include "floor/products/StoreProductObject.h"

namespace engine
{
class Image;
class Label;
}
class LocalizationText;

/// The label that says what a box holds.
class BoxProductPresent : public Behaviour
{
public:
    /// Without a count.
    void SetData(const StoreProductStruct& product);
    void SetData(const StoreProductStruct& product, const ObservableList<Ref<StoreProductObject>>& products);
    void SetCountText(int value);

    Ref<Image> logo;
    Ref<Label> countText;
    Ref<LocalizationText> localizationText;
};
