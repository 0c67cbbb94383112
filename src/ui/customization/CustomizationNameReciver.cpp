/*
 * Sells a new store name for soft currency. Construct stores the modules first, because Initialize
 * and its handlers read them, and the field is filled in later, once the save is ready. From then
 * on typing decides whether the save button works, and a click charges the price before it
 * renames.
 */
#include "ui/customization/CustomizationNameReciver.h"

#include "app/save/SaveLoadService.h"
#include "economy/currency/GoldModule.h"
#include "economy/customization/CustomizationModule.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/TextField.h"
#include "engine/widgets/text/Label.h"

void CustomizationNameReciver::Construct(GoldModule& goldModule, CustomizationModule& customizationModule)
{
    _goldModule = goldModule;
    _customizationModule = customizationModule;
    _customizationName = &customizationModule.CustomizationConfigurationSo.customizationName;
    Initialize();
}

void CustomizationNameReciver::Initialize()
{
    saveButton->OnClick.Subscribe(this, &CustomizationNameReciver::TrySave);
    nameInputField->OnChanged.Subscribe(this, &CustomizationNameReciver::OnInputTextValidateSaveButton);
    saveCostText->SetText(std::to_string(_customizationName->nameSaveCost));
    SetCurrentShopName();
}

Task<> CustomizationNameReciver::SetCurrentShopName()
{
    co_await _customizationModule->SaveLoadService.WhenInited();
    // Showing the stored name is no edit of it.
    nameInputField->OnChanged.Unsubscribe(this);
    nameInputField->SetText(_customizationModule->Stored(_customizationName->customizationId).value_or(""));
    nameInputField->OnChanged.Subscribe(this, &CustomizationNameReciver::OnInputTextValidateSaveButton);
}

void CustomizationNameReciver::OnInputTextValidateSaveButton(const std::string& inputText)
{
    // Text equal to the current name disables the button, so that nobody pays for no change.
    saveButton->interactable = inputText != _customizationName->Name.Value();
}

void CustomizationNameReciver::TrySave()
{
    // Payment comes first: when it fails, the name and the typed text both stay as they are.
    if (!_goldModule->SpendSoft(_customizationName->nameSaveCost))
        return;
    _customizationName->Rename(nameInputField->Text());
    // Called by hand because renaming leaves the field's text alone, so OnChanged would not run
    // the check.
    OnInputTextValidateSaveButton(nameInputField->Text());
}
