#pragma once

#include "playtest/harness/Playtest.h"

/// Reads the screens of the main game as a proofreader would.
namespace playtest::velmora
{

/// The offer that gives experience.
inline constexpr int CrashCourse = 2;

/// Fails on a text that sticks out, or had to shrink until it is hard to read, and on a window larger than the screen.
void Inspect(Playtest& test, std::string_view name, bool keepsShot = true);
/// In the open offers window: watches the ad to its end.
void TakeOffer(Playtest& test, int index, bool keepsShot = false);
/// At closing time, with that product on a shelf.
void InspectEveryWindow(Playtest& test, const std::string& productId, bool keepsShots = true);

}
