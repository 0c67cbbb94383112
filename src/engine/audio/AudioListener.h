#pragma once

#include "engine/scene/Node.h"

namespace engine
{

/// The ears of the game; put one on the camera. Of several, the one enabled last hears.
/// Without any, every source sounds as if it had no position.
class AudioListener final : public Behaviour
{
public:
    static Ref<AudioListener> Current();

    /// The master volume, 0..1.
    static float Volume();
    static void SetVolume(float volume);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}
