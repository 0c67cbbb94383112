/*
 * Describes a group of scenes as plain data, each scene tagged with the part it plays in the
 * group.
 */
#pragma once

#include "app/Namespaces.h"

#include <optional>
#include <string>
#include <vector>

namespace SceneManagement
{

enum class SceneType
{
    ActionScene,
    MainMenu,
    UserInterface,
    HUD,
    Cinematic,
    Environment,
    Tooling
};

struct SceneData
{
    std::string Name;
    ::SceneType SceneType = ::SceneType::ActionScene;
};

/// Scenes that are loaded together.
struct SceneGroup
{
    /// The name of a SceneLoader::Scene.
    std::string GroupName = "New Scene Group";
    std::vector<SceneData> Scenes;

    // The first match in list order wins, so a later scene of the same type is not returned. No
    // match gives nullopt.
    std::optional<std::string> FindSceneNameByType(SceneType type) const
    {
        for (const SceneData& scene : Scenes)
            if (scene.SceneType == type)
                return scene.Name;
        return std::nullopt;
    }
};

}
