#pragma once

#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/text/Label.h"

namespace Quendal
{

/// The menu: a new game or the saved one, behind a loading bar.
class MainMenuCanvas final : public Behaviour
{
public:
    enum LoadType
    {
        NewGame,
        SavedGame
    };

    void Click_PlayGame() { StartToLoadTheGame(NewGame); }
    void Click_Continue() { StartToLoadTheGame(SavedGame); }
    void Click_Start();
    void Click_Settings();
    void Click_Close_Settings();
    void Click_Exit();
    Routine StartToLoadTheGame(LoadType type);

    std::string SceneName_GamePlay;
    /// Of all equipment and products, whose keys a new game erases.
    std::vector<std::string> savedNames;
    Ref<Node> Panel_MainMenu;
    Ref<Node> Panel_Settings;
    Ref<Node> Panel_Loading;
    Ref<Image> image_Progress;
    Ref<Label> text_Progress;
    Ref<Node> ButtonStart;
    Ref<Node> ButtonContinue;
    float progress = 0;
    std::shared_ptr<SceneOperation> asyncLoad;

private:
    void OnStart() override;
};

}
