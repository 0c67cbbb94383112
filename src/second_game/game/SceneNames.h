/*
 * Holds the scene names in one place for whatever refers to them.
 */
#pragma once

#include "engine/Engine.h"

namespace Quendal
{

namespace SceneNames
{
inline const std::string Menu = "MainMenu";
inline const std::string Gameplay = "Gameplay";
}

}
