#pragma once

#include "scenes/kit/GameKit.h"

/// The look area, the joystick and the context buttons. Whatever else is put into the group that it
/// answers with fades with them, and so is out of reach at the checkout and while a price is set.
kit::GroupPart AddControls(kit::Slot hud);

/// A round, captioned button over the scene. `key` is the letter of the key that does the same, if there is one.
kit::ButtonPart HudButton(kit::Slot slot, std::string_view icon, std::string captionKey, std::string key = {},
                          Color color = Palette::Teal, float size = 84);

/// Where the buttons around the right thumb stand, from the bottom-right corner. Those above and beside the use button
/// keep clear of it, its key included, when a hint makes it swell to 1.2 times its size.
namespace ThumbSpot
{
inline const Vec2 Main{56, 56}, Beside{216, 44}, Diagonal{214, 184}, Above{48, 256};
}
