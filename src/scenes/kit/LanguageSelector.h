#pragma once

#include "scenes/kit/GameKit.h"

namespace gamekit
{
/// The current language's flag and name between two arrows.
kit::Box LanguageSelector(kit::Slot slot);
}
