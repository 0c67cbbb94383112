/*
 * Builds the body on the first call that needs it, then hands out its animator and container, and
 * throws if the body lacks the one asked for.
 */
#include "characters/avatars/CharacterAvatar.h"

void CharacterAvatar::Init()
{
    // The flag goes up before the body is made, so creation is attempted only once.
    if (!std::exchange(_isInitialized, true))
        CreateAvatar();
}

void CharacterAvatar::CreateAvatar()
{
    _myAvatar = Instantiate(CharactersAvatarConfig::Instance().GetAvatar(avatarType), {.parent = node});
    _myAvatar->SetLocalPosition({}).SetLocalScale(_characterScale);
    _animator = _myAvatar->Get<engine::Animator>();
    _characterContainer = _myAvatar->Get<::CharacterContainer>();
}

Animator& CharacterAvatar::Animator()
{
    Init();
    if (!_animator)
        throw InvalidOperation("_animator");
    return *_animator;
}

CharacterContainer& CharacterAvatar::CharacterContainer()
{
    Init();
    if (!_characterContainer)
        throw InvalidOperation("_characterContainer");
    return *_characterContainer;
}
