/*
 * Lets one button both sell a skin and choose it. A click on an owned row stores its id under the
 * surface's id and raises an event that the rows share; the rows of that surface then repaint
 * themselves as chosen or not. On enabling, a row reads the stored choice instead.
 */
#include "ui/customization/CustomizationItemTemplate.h"

#include "app/localization/Localization.h"
#include "app/save/SaveLoadService.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/controls/Button.h"

void CustomizationItemTemplate::OnEnable()
{
    OnItemIdAndCustomizationIdSelected->Subscribe(
        WhileEnabled(), [this](const std::string& id, const std::string& surface) { UpdateUI(id, surface); });
    buyButton->OnClick.Subscribe(WhileEnabled(), [this] { OnSelected(); });
    if (SaveLoadService)
        SetUILustSavedCustomization();
}

// Needs SaveLoadService, which Init fills in; OnEnable therefore skips this for a row that is
// enabled before Init.
void CustomizationItemTemplate::SetUILustSavedCustomization()
{
    if (customizationId.empty())
        Log::Error("Customization id is empty: {0}", node->name);
    const auto& stored = SaveLoadService->GetData(SaveKey::GameData).stringContainer;
    UpdateUI(stored.GetValue(customizationId).value_or(""), customizationId);
}

void CustomizationItemTemplate::UpdateUI(const std::string& selectedItemId, const std::string& selectedFor)
{
    // The event reaches rows of other surfaces too, and their choice must stay as it is.
    if (selectedFor != customizationId)
        return;
    const bool isChosen = selectedItemId == LicenseItem.id;
    buttonStateLocalizedText->SetFullKey(isChosen ? selectedFullKeyLocalized : unselectedFullKeyLocalized);
    buyButton->node->Require<Image>().color = isChosen ? selected : unselected;
    // A skin not yet owned keeps the lock that its licence row gave it.
    if (!IsHave.Value())
        return;
    buyButton->greysOut = false;
    // The base class disables the button of an owned row; here only the chosen one stays disabled.
    buyButton->interactable = !isChosen;
}

void CustomizationItemTemplate::OnSelected()
{
    // The same button also sells the row, so a click before it is owned must not select it.
    if (!IsHave.Value())
        return;
    SaveLoadService->GetData(SaveKey::GameData).stringContainer.SetValue(customizationId, LicenseItem.id);
    (*OnItemIdAndCustomizationIdSelected)(LicenseItem.id, customizationId);
}
