#pragma once

#include "engine/Engine.h"
#include "engine/widgets/text/Label.h"

namespace Quendal
{

class SellableObject;

/// One level of a shelf, which holds one kind of product, and its price tags.
class FloorScript final : public Behaviour
{
public:
    void SetPriceDetails(SellableObject& product);
    void UpdatePriceDetails();
    /// Takes the tags down once the level is empty.
    void CheckPriceOnTag();
    void Show_Panel_Price();
    bool HoldsOtherThan(std::string_view productName) const;

    std::vector<Ref<Node>> Panel_Price;
    std::string ProductNameOntheFloor;
    std::vector<Ref<Label>> Text_Price;

private:
    void ShowTags(bool shown);
    void WriteTags(std::string_view text);
};

}
