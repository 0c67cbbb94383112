/*
 * Runs the main menu: it switches between its panels and starts the game scene for a new or a
 * saved game. The scene loads in the background while a timed bar fills, and is held back until
 * Click_Start releases it.
 */
#include "second_game/ui/MainMenuCanvas.h"

#include "engine/scene/Application.h"
#include "engine/storage/Preferences.h"
#include "second_game/game/SavedKeys.h"
#include "second_game/game/SceneNames.h"

namespace Quendal
{

void MainMenuCanvas::OnStart()
{
    Time::SetScale(1);
    // The money key stands for a whole saved game.
    ButtonContinue->SetActive(Preferences::HasKey(Keys::Money));
}

Routine MainMenuCanvas::StartToLoadTheGame(LoadType type)
{
    Panel_MainMenu->SetActive(false);
    if (type == NewGame)
        EraseSavedGame(savedNames);
    Panel_Loading->SetActive(true);
    co_await Seconds(1);

    asyncLoad = Scenes::Load(SceneName_GamePlay);
    if (!asyncLoad)
    {
        Scenes::Load(SceneNames::Menu);
        co_return;
    }
    // Held before the bar starts, or the scene could take over in the middle of it.
    asyncLoad->holdsActivation = true;

    // The bar runs on time, not on the state of the load: 101 steps of 0.01 seconds, a little over
    // a second.
    for (int percent = 0; percent <= 100; ++percent)
    {
        progress = float(percent) / 100;
        image_Progress->SetFillAmount(progress);
        text_Progress->SetText("%" + std::to_string(percent));
        co_await Seconds(0.01);
    }
    ButtonStart->SetActive(true);
    text_Progress->node->Parent()->SetActive(false);
}

void MainMenuCanvas::Click_Start()
{
    asyncLoad->holdsActivation = false;
}

void MainMenuCanvas::Click_Settings()
{
    Panel_Settings->SetActive(true);
    Panel_MainMenu->SetActive(false);
}

void MainMenuCanvas::Click_Close_Settings()
{
    Panel_Settings->SetActive(false);
    Panel_MainMenu->SetActive(true);
}

void MainMenuCanvas::Click_Exit()
{
    App().Quit();
}

}
