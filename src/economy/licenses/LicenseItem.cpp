/*
 * Looks up a licence's name in the player's language and compares two licences.
 */
#include "economy/licenses/LicenseItem.h"

#include "app/localization/Localization.h"

std::string LicenseItem::GetLocalizedName() const
{
    return Localization::GetLangData(LocalizationNameKey());
}

bool LicenseItem::operator==(const LicenseItem& other) const
{
    // The icon, idForUnlock and freeAutoOpen are left out, so records that differ only there are
    // equal.
    return id == other.id && nameKey == other.nameKey && levelForAvailable == other.levelForAvailable &&
           BasicPrice() == other.BasicPrice();
}
