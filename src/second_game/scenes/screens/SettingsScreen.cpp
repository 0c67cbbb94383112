/*
 * Builds the hidden settings dialog, one card for each setting, and hands the three controls to a
 * SettingsScript on the parent. What the close button does is left to the caller.
 */
#include "second_game/scenes/screens/SettingsScreen.h"

#include "second_game/ui/SettingsScript.h"

namespace Quendal
{

kit::DialogPart BuildSettings(Node& parent)
{
    const auto dialog = kit::Dialog(parent, {.title = "Settings", .icon = "settings", .width = 700}).Hidden();
    dialog.close.Named("Close");
    // The name grows to take up the free width, so the control added to the returned card ends up
    // at its far end.
    const auto row = [&](std::string_view icon, std::string name) {
        const auto card = kit::CardRow(dialog.body, {.padding = {20, 8}}).Height(88);
        kit::Icon(card, icon, 36, Palette::Teal);
        kit::Text(card, std::move(name), TextStyles::Heading).Grow();
        return card;
    };

    SettingsScript& settings = parent.Add<SettingsScript>();
    settings.DropDown_Quality = kit::DropdownBox(row("hd", "Quality")).Width(260).dropdown;
    settings.Slider_Mouse = kit::SliderBar(row("mouse", "Look speed"), 0.2f, 3, 1).Width(300).slider;
    settings.Toggle_SoundFX = kit::Switch(row("volume_up", "Sound")).toggle;
    return dialog;
}

}
