#pragma once

#include "app/save/GameDataDictionaries.h"
#include "app/save/SaveKey.h"
#include "playtest/harness/Playtest.h"

/// The way from the launch of the main game into its store.
namespace playtest::velmora
{

/// Starts the game at that scene, as `--scene` does, and counts the sales from then on.
void LaunchAt(Playtest& test, const std::string& firstScene);
/// Starts the game and waits for the sign-in screen.
void LaunchAsNewcomer(Playtest& test);
/// The same for a player who has the tutorial behind them.
void Launch(Playtest& test);
/// LaunchAsNewcomer, after quitting and removing the save files.
void LaunchAfresh(Playtest& test);
/// Taps the shown widget of that name. A button with a text is named after the text's key.
void TapNamed(Playtest& test, std::string_view name);
/// On the sign-in screen or in the settings.
void ChooseLanguage(Playtest& test, std::string_view fileName);
/// Until the loading screen has gone.
void WaitForStore(Playtest& test);
/// From the sign-in screen, as after Launch or a restart, into the store.
void EnterOffline(Playtest& test);
void EnterAsGuest(Playtest& test);

/// Leaves a section as an earlier game would have, unless the data folder has one. For the sign-in screen.
void ProvideSave(SaveKey key, const GameDataDictionaries& data);
void ProvideFinishedTutorial();
/// Checkouts completed at the register since the first launch, through restarts and reloads of the store.
int SalesSoFar();
/// Adds the money, the level and the sales to the last line.
void ReportProgress(Playtest& test);

}
