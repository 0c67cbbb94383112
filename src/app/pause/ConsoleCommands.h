/*
 * Registers a console command that sets the time scale.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/render/debug/Console.h"

/// The game's commands in the developer console.
class ConsoleCommands : public Behaviour
{
public:
    // Out-of-range input is clamped, not refused: 150 becomes 100, and -1 becomes 0.
    static void SetGameSpeed(float speed) { Time::SetScale(std::clamp(speed, 0.0f, 100.0f)); }

private:
    void OnCreate() override
    {
        Console::AddCommand(this, "SetGameSpeed", "Sets the time scale, 0 to 100", SetGameSpeed);
    }
};
