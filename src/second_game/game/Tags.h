#pragma once

#include "engine/Engine.h"
#include "engine/input/Key.h"

namespace Quendal
{

namespace Tags
{
inline constexpr std::string_view Untagged = "Untagged";
/// Things to interact with, and placed equipment.
inline constexpr std::string_view Item = "Item";
inline constexpr std::string_view Character = "Character";
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Sellable = "Sellable";
inline constexpr std::string_view Key = "Key";
inline constexpr std::string_view Banknote = "Banknote";
/// The volume inside the shop.
inline constexpr std::string_view Shop = "Shop";
/// A wall that takes posters.
inline constexpr std::string_view Wall = "Wall";
/// A slot of a shelf.
inline constexpr std::string_view Point = "Point";
}

}
