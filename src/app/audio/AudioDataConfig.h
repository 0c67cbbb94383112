/*
 * Describes the audio settings that are read as one data asset, with the member names doubling as
 * the JSON field names.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Json.h"

/// The mixers and the clips that the whole game shares.
struct AudioDataConfig
{
    static AudioDataConfig& Instance();

    // Music and effects have separate mixers, so each can be controlled without the other.
    engine::AudioMixer MusicMixer, SoundMixer;
    /// The vibration of a released button: 0..1, and seconds.
    float vibrateForce = 0, vibrateTime = 0;
    // Like the vibration values, zero until the data sets it.
    float ambientVolume = 0;
    engine::AudioClip bagCarry, bagDrop, buttonSound, addCoin, spendCoin, spendHardCoin, cleanSound, successSound,
        normalSuccessSound, failureSound, deliveryArrived, newOrder, puke, levelUp, onTrashBagInteract,
        onIngredientShelfInteract, onBookInteract, onSplatterInteract, onCookFoodInteract, onBellInteract,
        onBeerPouringInteract, WeaponAttackSound, PanHitSound, IngredientTransferSound, BeepProductInOfficeBox;

    // Must list every member above. A new clip has to be added both there and here, or the JSON
    // mapping passes over it and it stays default constructed. Renaming a member also changes the
    // name expected in the data.
    JSON_FIELDS(MusicMixer, SoundMixer, vibrateForce, vibrateTime, ambientVolume, bagCarry, bagDrop, buttonSound,
                addCoin, spendCoin, spendHardCoin, cleanSound, successSound, normalSuccessSound, failureSound,
                deliveryArrived, newOrder, puke, levelUp, onTrashBagInteract, onIngredientShelfInteract, onBookInteract,
                onSplatterInteract, onCookFoodInteract, onBellInteract, onBeerPouringInteract, WeaponAttackSound,
                PanHitSound, IngredientTransferSound, BeepProductInOfficeBox)
};
