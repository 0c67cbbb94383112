#pragma once

#include "engine/Engine.h"
#include "engine/widgets/kit/Kit.h"

namespace Quendal
{

/// Hidden at first. Its SettingsScript sits on `parent`, so the stored settings apply without its being opened.
kit::DialogPart BuildSettings(Node& parent);

}
