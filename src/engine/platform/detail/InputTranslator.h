#pragma once

#include "engine/input/InputEvent.h"

#include <SDL.h>

#include <optional>
#include <vector>

namespace engine::detail
{

/// Turns SDL's events into the engine's.
class InputTranslator
{
public:
    /// Nothing for an event that is not input. `size` is the window's in pixels.
    std::optional<InputEvent> Translate(const SDL_Event& event, Vec2 size, float pixelDensity);

private:
    /// SDL's numbers for fingers are arbitrary; the game's are the lowest that are free.
    int NumberOf(const SDL_TouchFingerEvent& touch);

    std::vector<std::optional<std::pair<SDL_TouchID, SDL_FingerID>>> _fingers;
};

}
