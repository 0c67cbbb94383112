#pragma once

#include "scenes/kit/GameKit.h"

/// The game's emblem beside its name.
kit::Box Logo(kit::Slot slot, float size, Color nameColor);
/// Covers the screen with the game's colours.
void BrandBackdrop(kit::Slot slot);
/// A few of the store's products that hop one after another.
kit::Box ProductParade(kit::Slot slot, float size);
