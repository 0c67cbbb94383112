#include "engine/platform/RunGame.h"
#include "scenes/Game.h"

int main(int argc, char** argv)
{
    std::string scene = "Bootstrapper";
    return engine::RunGame(argc, argv,
                           {.title = "Velmora",
                            .options = {{"--scene", "Open this scene alone after the sign-in", &scene}},
                            .start = [&scene] { StartGame(scene); }});
}
