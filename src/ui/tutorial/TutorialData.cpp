/*
 * Builds the localization keys from a text's name, by adding it to a prefix for the modal and the
 * tip, and by placing it inside a pattern for the panel.
 */
#include "ui/tutorial/TutorialData.h"

#include <fmt/format.h>

namespace UI::Tutorial
{

std::string TutorialData::Data::ModalKey() const
{
    return IsEmpty() ? "" : std::string(KeyModal) + keyLocalization;
}

std::string TutorialData::Data::TipKey() const
{
    return IsEmpty() ? "" : std::string(KeyTip) + keyLocalization;
}

std::string TutorialData::Data::PanelTitleKey() const
{
    // The name "Intro" gives "Tutorial/RightPanel/Intro/title/".
    return IsEmpty() ? "" : fmt::format(KeyPanelTitle, keyLocalization);
}

std::string TutorialData::Data::PanelDescriptionKey() const
{
    return IsEmpty() ? "" : fmt::format(KeyPanelDescription, keyLocalization);
}

}
