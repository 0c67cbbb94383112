/*
 * Binds a label to the observable store name, so that a rename made elsewhere reaches it without a
 * call.
 */
#include "ui/customization/CustomizationNameSubscriber.h"

#include "economy/customization/CustomizationModule.h"
#include "engine/widgets/text/Label.h"

void CustomizationNameSubscriber::Construct(CustomizationModule& customizationModule)
{
    customizationModule.CustomizationConfigurationSo.customizationName.Name.Subscribe(
        this, [this](const std::string& name) { nameText->SetText(name); });
}
