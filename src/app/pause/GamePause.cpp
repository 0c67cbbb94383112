/*
 * Toggles the pause when the input action is performed.
 */
#include "app/pause/GamePause.h"

void GamePause::OnEnable()
{
    pauseAction.Enable();
    pauseAction.OnPerformed.Subscribe(WhileEnabled(), [this] { ChangeStatePauseGame(); });
}

void GamePause::ChangeStatePauseGame()
{
    *_pause = !*_pause;
    // Reads the flag, so the flip comes first.
    UpdateUI();
    (*OnGamePause)(Pause());
}
