#pragma once

#include "app/Namespaces.h"
#include "app/audio/SoundSettings.h"
#include "engine/Engine.h"

namespace AudioSystem
{

/// For developers: a small panel with a button that plays a clip.
class TestDemo : public Behaviour
{
public:
    SoundConfiguration soundConfiguration = SoundConfiguration::Effect2D;
    AudioClip shot;
    bool withRandomPitch = false;

private:
    void OnEnable() override;
    void DrawPanel() const;
};

}
