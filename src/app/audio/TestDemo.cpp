/*
 * Draws an immediate-mode panel whose first button plays the chosen clip through a SoundBuilder,
 * with the builder's default volume and position.
 */
#include "app/audio/TestDemo.h"

#include "app/audio/AudioController.h"
#include "engine/render/ImmediateGui.h"

namespace AudioSystem
{

void TestDemo::OnEnable()
{
    ImmediateGui::OnDraw().Subscribe(WhileEnabled(), [this] { DrawPanel(); });
}

void TestDemo::DrawPanel() const
{
    ImmediateGui::Box({10, 10}, {100, 90}, "Test Sound Demo");
    if (ImmediateGui::Button({20, 40}, {80, 20}, "ActivateSound"))
    {
        SoundBuilder sound = AudioController::CreateSoundBuilder();
        if (withRandomPitch)
            sound.WithRandomPitch();
        sound.Play(shot, soundConfiguration);
    }
    // The result is ignored, so a press has no effect.
    ImmediateGui::Button({20, 70}, {80, 20}, "Nothing");
}

}
