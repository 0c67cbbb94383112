/*
 * Starts the game through the engine, with one command-line switch that chooses the mobile
 * controls over the PC ones at launch.
 */
#include "engine/platform/RunGame.h"
#include "second_game/scenes/Launch.h"

int main(int argc, char** argv)
{
    using Quendal::ControllerType;
    // Captured by reference, so the start callback reads its value when it runs.
    bool touch = false;
    return engine::RunGame(
        argc, argv,
        {.title = "Quendal",
         .options = {{"--touch", "Play with the on-screen controls in place of keyboard and mouse", &touch}},
         .start = [&touch] { Quendal::Launch(touch ? ControllerType::Mobile : ControllerType::PC); }});
}
