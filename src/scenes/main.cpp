/*
 * Starts the engine on a scene that --scene can replace. Both lambdas hold `scene` by reference,
 * so they see the value given on the command line.
 */
#include "engine/platform/RunGame.h"
#include "scenes/Game.h"

int main(int argc, char** argv)
{
    std::string scene = "Bootstrapper";
    return engine::RunGame(argc, argv,
                           {.title = "Velmora",
                            .options = {{"--scene", "Open RackFit or Workshop, on saves of their own", &scene}},
                            .start = [&scene] { StartGame(scene); },
                            .dataSubfolder = [&scene] { return scene == "Bootstrapper" ? "" : "developer"; }});
}
