#pragma once

#include "characters/avatars/CharactersAvatarConfig.h"

/// A character without a role yet; it makes its body itself.
Template CharacterTemplate(AvatarType type);

/// Every body that the avatar asset names.
void RegisterAvatarTemplates();
