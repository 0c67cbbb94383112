/*
 * Puts an empty world text, as large as the board, on both name boards and hands its label to the
 * component that fills in the name.
 */
#include "scenes/store/NameSigns.h"

#include "engine/render/AddModel.h"
#include "engine/widgets/kit/Kit.h"
#include "ui/customization/CustomizationNameSubscriber.h"

void AddNameSigns(Node& store)
{
    for (const char* name : {"ShopName", "ShopNameInside"})
    {
        Node& board = store.Require(name);
        board.Add<CustomizationNameSubscriber>().nameText =
            kit::WorldText(board, AnchorSize(board), {}, Palette::Cream).label;
    }
}
