/*
 * Builds a row of two arrow buttons with a flag and a language name between them. The component on
 * the row is handed the buttons, the image and the loaded flags, and does the switching with them.
 */
#include "scenes/kit/LanguageSelector.h"

#include "app/localization/switchers/LanguageSwitcherSelectionWithIcon.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"

/// `name` begins with the country's code.
static TexturePtr Flag(const std::string& name)
{
    // "US - United States" gives "us.png": the first two letters, in lower case.
    const auto file = Files::ProgramFolder() / "flags" / (Strings::Lower(name.substr(0, 2)) + ".png");
    // A file that can't be read is passed on as empty data, so one absent flag doesn't stop the
    // others here.
    return Texture::FromFile(Files::Read(file).value_or(""), name, {.mipmaps = true});
}

kit::Box gamekit::LanguageSelector(kit::Slot slot)
{
    const auto row = kit::Row(slot, {.gap = 10, .align = Align::Center}).Named("Language");
    auto& selector = row.node->Add<LanguageSwitcherSelectionWithIcon>();
    selector.buttonPreviousLanguage =
        gamekit::IconButton(row, "chevron_left", Palette::Tile, 56).Named("Previous").button;
    // This spacer and the one after the name push the arrows to the ends of the row.
    kit::Spacer(row);
    selector.imageLanguageIcon = kit::Picture(row).Size(48, 36).image;
    gamekit::Text(row, "LanguageName", TextStyles::Body);
    kit::Spacer(row);
    selector.buttonNextLanguage = gamekit::IconButton(row, "chevron_right", Palette::Tile, 56).Named("Next").button;

    for (const char* name :
         {"US - United States", "RU - Russian Federation", "ES - Spain", "BR - Brazil", "SA - Saudi Arabia"})
        selector.flags.push_back(Flag(name));
    return row;
}
