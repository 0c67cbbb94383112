/*
 * Declares the renaming form, whose widgets are set from outside and whose modules arrive through
 * Construct.
 */
#pragma once

#include "engine/Engine.h"

namespace engine
{
class Button;
class Label;
class TextField;
}

class CustomizationModule;
class GoldModule;

struct CustomizationName;

/// Renames the store, for a price.
class CustomizationNameReciver : public Behaviour
{
public:
    void Construct(GoldModule& goldModule, CustomizationModule& customizationModule);
    void TrySave();
    void OnInputTextValidateSaveButton(const std::string& inputText);

    Ref<TextField> nameInputField;
    Ref<Label> saveCostText;
    Ref<Button> saveButton;

private:
    void Initialize();
    Task<> SetCurrentShopName();

    Ref<CustomizationModule> _customizationModule;
    // Points into the customization module's configuration and is not owned here; null until
    // Construct, so no handler may run earlier.
    CustomizationName* _customizationName = nullptr;
    Ref<GoldModule> _goldModule;
};
