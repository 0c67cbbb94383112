#pragma once

#include "ui/licenses/UILicenseItemTemplate.h"

/// A skin's row: sold like a licence, and once owned, chosen with the same button.
class CustomizationItemTemplate : public UILicenseItemTemplate
{
public:
    /// With the licence's id and the surface's.
    static inline RunLocal<Event<std::string, std::string>> OnItemIdAndCustomizationIdSelected;

    void UpdateUI(const std::string& selectedItemId, const std::string& selectedFor);
    void OnSelected();
    void SetUILustSavedCustomization();

    std::string customizationId;
    /// The button's colours and texts.
    Color selected;
    Color unselected;
    std::string selectedFullKeyLocalized;
    std::string unselectedFullKeyLocalized;

private:
    void OnEnable() override;
};
