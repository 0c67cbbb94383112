/*
 * Offers a call for each currency, which picks that currency's particle image and passes it to the
 * shared Play.
 */
#pragma once

#include "engine/Engine.h"

namespace engine
{
class ParticleImage;
class Widget;
}

/// Lets coins, crystals and stars fly over the HUD. `initPosition` may be empty.
class UiParticlesController : public Behaviour, public Singleton<UiParticlesController>
{
public:
    // The image is dereferenced at once, so it has to be assigned before the first call.
    void PlayMoneyUiParticles(Ref<Widget> initPosition, int amount) { Play(*particleImageCoins, initPosition, amount); }
    void PlayCrystalsUiParticles(Ref<Widget> initPosition, int amount)
    {
        Play(*particleImageCrystals, initPosition, amount);
    }
    void PlayExperienceUiParticles(Ref<Widget> initPosition, int amount)
    {
        Play(*particleImageExperience, initPosition, amount);
    }

    Ref<ParticleImage> particleImageCoins;
    Ref<ParticleImage> particleImageCrystals;
    Ref<ParticleImage> particleImageExperience;

private:
    void OnCreate() override { BecomeInstance(); }
    // Overwrites the image's origin and burst count, so neither carries over from an earlier call.
    static void Play(ParticleImage& image, Ref<Widget> origin, int amount);
};
