/*
 * Points one particle image at its origin, sets its burst size and plays it.
 */
#include "ui/milestones/UiParticlesController.h"

#include "engine/widgets/ParticleImage.h"

void UiParticlesController::Play(ParticleImage& image, Ref<Widget> origin, int amount)
{
    image.origin = origin;
    image.node->GetInTree<ParticleBurst>()->count = amount;
    image.Play();
}
