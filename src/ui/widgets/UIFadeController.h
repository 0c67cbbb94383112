#pragma once

#include "engine/Engine.h"

namespace engine
{
class CanvasGroup;
}

/// Fades a group of controls in or out. They take no presses while it fades.
class UIFadeController : public Behaviour
{
public:
    /// The node is switched on before a fade in, and off after a fade out.
    void SetActive(bool active);

    float fadeDuration = 0.5f;
    Ref<CanvasGroup> canvasGroup;

private:
    Task<> Fade(bool in);

    Task<> _fadeCoroutine;
};
