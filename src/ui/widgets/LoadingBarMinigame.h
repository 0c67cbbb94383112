#pragma once

#include "engine/Engine.h"
#include "engine/widgets/Image.h"

/// Empties the image on its node, and then goes.
class LoadingBarMinigame : public Behaviour
{
public:
    /// How many seconds a full bar lasts.
    float defaultTime = 1;

private:
    void OnStart() override { _image = node->Require<Image>(); }

    void OnPhysicsStep() override
    {
        _image->SetFillAmount(_image->FillAmount() - Time::PhysicsStep() / defaultTime);
        if (_image->FillAmount() == 0)
            node->Destroy();
    }

    Ref<Image> _image;
};
