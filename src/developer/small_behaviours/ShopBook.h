#pragma once

#include "engine/audio/AudioClip.h"
#include "floor/interaction/IInteractable.h"

/// Can be selected and used, to no effect.
class ShopBook : public Behaviour, public IInteractable
{
public:
    void Interact() override {}
    const AudioClip& InteractionSound() const { return interactionSound; }

    Ref<Node> cameraHandler;
    AudioClip interactionSound;
};
