#pragma once

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

/// For an animation to call at the moment of the gulp.
class DrinkAnimationSoundPlayer : public Behaviour
{
public:
    void SoundPlay() const { drinkSound->Play(); }

    Ref<AudioSource> drinkSound;
};
