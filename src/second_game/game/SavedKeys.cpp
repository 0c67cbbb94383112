/*
 * Saves single numbers at once and erases the saved game key by key, leaving other keys in the
 * same preferences alone.
 */
#include "second_game/game/SavedKeys.h"

#include "engine/storage/Preferences.h"

#include <regex>

namespace Quendal
{

namespace
{
// The whole remainder after the stem must match: with digits required, IsRented3 is erased but
// IsRentedX stays.
void EraseKeys(const std::string& stem, const std::regex& rest)
{
    for (const std::string& key : Preferences::KeysStartingWith(stem))
        if (std::regex_match(key.substr(stem.size()), rest))
            Preferences::DeleteKey(key);
}
}

void SaveInt(std::string_view key, int value)
{
    Preferences::SetInt(key, value);
    Preferences::Save();
}

void EraseSavedGame(const std::vector<std::string>& names)
{
    for (const std::string_view key :
         {Keys::Money, Keys::Experience, Keys::LastXPEarnedMoney, Keys::ProfileName, Keys::CashierHired,
          Keys::CleanerHired, Keys::Day, Keys::MetSeller, Keys::Quality, Keys::MouseSensitivity, Keys::Music})
        Preferences::DeleteKey(key);
    for (const std::string& stem : {Keys::IsRented, Keys::ShopName, Keys::ShopSignColor})
        EraseKeys(stem, std::regex(R"(\d+)"));
    EraseKeys(Keys::OneOff, std::regex(".*"));

    // For a name such as Shelf this covers Shelf, Shelf_Count, Shelf2_PosX and Shelf2_Item0, but
    // not the keys of a longer name like ShelfBig_Count.
    const std::regex entryKey(R"((_Count|\d+_((Pos|Rot|Scale)[XYZ]|Item\d+))?)");
    for (const std::string& name : names)
    {
        EraseKeys(name, entryKey);
        Preferences::DeleteKey(Keys::SellingPrice + name);
    }
    Preferences::Save();
}

}
