#pragma once

#include "scenes/kit/GameKit.h"

/// The full-screen windows, but for the shop.
namespace hud
{

void AddQuestWindow(kit::Slot windows);
void AddOfferWindow(kit::Slot windows);
void AddDayEndWindow(kit::Slot windows);
void AddSettingsWindow(kit::Slot windows);
void AddQuitWindow(kit::Slot windows);

}
