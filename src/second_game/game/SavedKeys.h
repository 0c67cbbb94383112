#pragma once

#include "engine/Engine.h"

namespace Quendal
{

/// The game's keys in the preferences. Those of placed objects are SavedEntry's.
namespace Keys
{
inline constexpr std::string_view Money = "Money";
inline constexpr std::string_view Experience = "Experience";
inline constexpr std::string_view LastXPEarnedMoney = "LastXPEarnedMoney";
inline constexpr std::string_view ProfileName = "ProfileName";
inline constexpr std::string_view CashierHired = "cashierHired";
inline constexpr std::string_view CleanerHired = "cleanerHired";
inline constexpr std::string_view Day = "Day";
inline constexpr std::string_view MetSeller = "Meet_Before_Seller";
inline constexpr std::string_view Quality = "QualitySetting";
inline constexpr std::string_view MouseSensitivity = "MouseSensivity";
inline constexpr std::string_view Music = "Music";

// Each followed by the shop's number.
inline const std::string IsRented = "IsRented";
inline const std::string ShopName = "ShopName";
inline const std::string ShopSignColor = "ShopSignColor";
/// Followed by the product's name.
inline const std::string SellingPrice = "ProducSellingPrice";
/// Begins the ItemUniqueID of every one-off object.
inline const std::string OneOff = "QuendalOneOff_";
}

/// Writes the value and saves at once.
void SaveInt(std::string_view key, int value);

/// Erases this game's keys and no others. `names` are those of all its equipment and products.
void EraseSavedGame(const std::vector<std::string>& names);

}
