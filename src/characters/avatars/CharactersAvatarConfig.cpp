/*
 * Turns a character type into a body template: regular characters step through a shared list, the
 * other types look up a fixed key by name.
 */
#include "characters/avatars/CharactersAvatarConfig.h"

#include "engine/core/DataAsset.h"

namespace StateMachine::NPC::Configurations
{

CharactersAvatarConfig& CharactersAvatarConfig::Instance()
{
    return DataAsset::Get<CharactersAvatarConfig>("Configurations/CharactersAvatarConfig");
}

Template CharactersAvatarConfig::GetAvatar(AvatarType avatarType)
{
    return avatarType == AvatarType::Regular ? GetUniqueAvatarPrefab() : Templates::Find(SpecialAvatarKey(avatarType));
}

const std::string& CharactersAvatarConfig::SpecialAvatarKey(AvatarType avatarType) const
{
    // The enum value is the index here, so the names must keep the order of AvatarType, and a new
    // type needs its name at the same position.
    constexpr std::array Names{"Regular", "Drunker", "Cleaner", "SecurityGuard", "Cashier", "Merchandiser"};
    if (static_cast<std::size_t>(avatarType) >= Names.size())
        throw std::out_of_range("avatarType");
    return specialAvatarPrefabs.at(Names[static_cast<std::size_t>(avatarType)]);
}

Template CharactersAvatarConfig::GetUniqueAvatarPrefab()
{
    // The index moves before it is read: with three entries, the first calls give entries 1, 2 and
    // then 0.
    SetNextSelectedAvatarIndex();
    return Templates::Find(avatarsPrefabs.at(_lustSelectedAvatarIndex));
}

void CharactersAvatarConfig::SetNextSelectedAvatarIndex()
{
    if (++_lustSelectedAvatarIndex >= avatarsPrefabs.size())
        _lustSelectedAvatarIndex = 0;
}

}
