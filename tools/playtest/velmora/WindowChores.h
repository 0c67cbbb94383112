#pragma once

#include "engine/core/Decimal.h"
#include "playtest/harness/Playtest.h"

/// What a player does in the HUD's windows, by tapping.
namespace playtest::velmora
{

/// Whether a widget of that name is shown, and a tap would land on it.
bool IsInReach(const char* name);
/// Taps the shown widget of that name inside `scope`.
void TapInside(Playtest& test, const Node& scope, std::string_view name);
/// Taps a button of the HUD, and waits until the window of that state stands still.
void OpenWindow(Playtest& test, std::string_view buttonName, const std::string& state);
/// Taps the open window's close button, and waits for the controls.
void CloseWindow(Playtest& test);

// These begin and end with the shop open.
void OpenShopPage(Playtest& test, std::string_view alias);
/// Goods or a rack.
void AddToCart(Playtest& test, const std::string& productId, int boxes = 1);
void EmptyCart(Playtest& test);
void PayForCart(Playtest& test);
/// Whether its row offers it now and the balance covers it.
bool CanBuyLicense(const std::string& licenseId);
void BuyLicense(Playtest& test, const std::string& licenseId);

/// In the open price setter: drags the slider to the price and confirms.
void ConfirmPrice(Playtest& test, Decimal price);

bool CanEndDay();
/// From free control, through the result window and the curtain, into the next morning.
void EndDay(Playtest& test);

/// Whether the level-up window or an ad is in the way.
bool IsPopUpShown();
/// Closes them all, without waiting for an ad to end. False when there was none.
bool DismissPopUps(Playtest& test);

/// Taps whichever way out is on top, until there is none.
void LeaveEverything(Playtest& test);
/// With empty hands: time runs, and every control can be tapped.
void ExpectFreeControl(Playtest& test);

}
