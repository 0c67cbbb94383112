#pragma once

#include "engine/Engine.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Label.h"
#include "second_game/shop/PhysicalEquipmentDetails.h"

namespace Quendal
{

/// One entry of the list: an offer at the supplier, or a stock in storage.
class EquipmentScript final : public Behaviour
{
public:
    /// Buys one at the supplier; takes one out in storage.
    void Interact();
    void AssignDetails(const EquipmentDefinition& details);
    /// Reads the count in storage, and shows the entry when there is any.
    void Activate();
    void Refresh();
    void AddToInventory() { SetCount(CurrentInStorage + 1); }
    void DecreaseItFromInventory() { SetCount(CurrentInStorage - 1); }

    EquipmentDefinition EquipmentDetail;
    TexturePtr ImageSpriteInventory;
    TexturePtr ImageSpriteCoin;
    TexturePtr ImageSpriteExp;
    Ref<Label> Text_Money;
    Ref<Label> Text_Exp;
    Ref<Label> Text_Name;
    Ref<engine::Image> Image;
    Ref<engine::Image> Image_Money;
    Ref<engine::Image> Image_Exp;
    Ref<Button> button;
    int CurrentInStorage = 0;

private:
    void SetCount(int count);
};

}
