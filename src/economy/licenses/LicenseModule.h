#pragma once

#include "app/Namespaces.h"
#include "economy/licenses/LicenseItem.h"
#include "engine/Engine.h"
#include "engine/render/Texture.h"

/// Knows which licences the player owns.
class LicenseModule : public Object
{
public:
    explicit LicenseModule(SaveLoadService& saveLoadService) : _saveLoadService(saveLoadService) {}

    void Initialize() { InitAsync(); }

    /// Adds a licence of the catalogue and announces it. Paying and saving are the caller's job.
    void BuyItemById(const std::string& id);
    /// An empty id counts as owned.
    bool LicenseIsBuyedById(std::string_view checkId) const;

    const std::vector<LicenseItem>& GetLicenseItems() const { return _allLicenseItems; }
    /// The empty record for an unknown id.
    const LicenseItem& GetLicenseItem(std::string_view productId) const;

    /// Nothing when there is no such picture.
    static TexturePtr LoadSprite(const std::string& iconKey);

    /// True once the owned licences are known.
    bool IsInited = false;
    Event<> OnBuySomething;
    /// Follows OnBuySomething, with the licence's id.
    Event<std::string> OnBuy;

private:
    Task<> InitAsync();

    SaveLoadService& _saveLoadService;
    std::vector<LicenseItem> _allLicenseItems;
    std::vector<std::string> _currentLicenses;
};
