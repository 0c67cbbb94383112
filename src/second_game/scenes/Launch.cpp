/*
 * Registers a builder under each scene's name before loading the menu.
 */
#include "second_game/scenes/Launch.h"

#include "engine/scene/Scenes.h"
#include "second_game/game/SceneNames.h"
#include "second_game/scenes/GameplayScene.h"
#include "second_game/scenes/MenuScene.h"

namespace Quendal
{

void Launch(ControllerType controls)
{
    Scenes::Register(SceneNames::Menu, BuildMenuScene);
    // The controls are captured by value, since this builder runs after Launch has returned.
    Scenes::Register(SceneNames::Gameplay, [controls](Node& root) { BuildGameplayScene(root, controls); });
    Scenes::Load(SceneNames::Menu);
}

}
