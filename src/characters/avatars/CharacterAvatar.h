#pragma once

#include "characters/avatars/CharactersAvatarConfig.h"
#include "characters/avatars/NpcIndicator.h"
#include "engine/animation/Animator.h"

/// On each body: the parts that the rules need.
class CharacterContainer : public Behaviour
{
public:
    Ref<::NpcIndicator> NpcIndicator;
    /// Where the middle of a carried box is.
    Ref<Node> CarryHandsPoint;
};

/// Makes the character's body when it is first needed.
class CharacterAvatar : public Behaviour
{
public:
    static constexpr float DefaultScale = 1.15f;

    explicit CharacterAvatar(::AvatarType type) : avatarType(type) {}

    void Init();
    ::AvatarType AvatarType() const { return avatarType; }
    engine::Animator& Animator();
    ::CharacterContainer& CharacterContainer();

private:
    void CreateAvatar();

    ::AvatarType avatarType;
    Ref<Node> _myAvatar;
    Ref<engine::Animator> _animator;
    Ref<::CharacterContainer> _characterContainer;
    float _characterScale = DefaultScale;
    bool _isInitialized = false;
};
