#pragma once

#include "app/Namespaces.h"
#include "engine/Engine.h"
#include "engine/core/Json.h"

#include <map>

namespace StateMachine::NPC::Configurations
{

enum class AvatarType
{
    Regular,
    Drunker,
    Cleaner,
    SecurityGuard,
    Cashier,
    Merchandiser
};

struct FacialAnimationController
{
    /// Stored with the avatars; faces do not move.
    struct BlinkEyes
    {
        bool active = false;
        float duration = 0;
        float frequency = 0;
        JSON_FIELDS(active, duration, frequency)
    };
};

/// Which body each type of character gets. The entries are template keys, which are also the models' paths.
struct CharactersAvatarConfig
{
    static CharactersAvatarConfig& Instance();

    /// Regular characters take their bodies in turn.
    Template GetAvatar(AvatarType avatarType);
    const std::string& SpecialAvatarKey(AvatarType avatarType) const;

    std::vector<std::string> avatarsPrefabs;
    /// By the name of the type.
    std::map<std::string, std::string> specialAvatarPrefabs;
    FacialAnimationController::BlinkEyes BlinkEyes;
    JSON_FIELDS(avatarsPrefabs, specialAvatarPrefabs, BlinkEyes)

private:
    Template GetUniqueAvatarPrefab();
    void SetNextSelectedAvatarIndex();

    std::size_t _lustSelectedAvatarIndex = 0;
};

}
