#pragma once

#include "engine/render/DrawStats.h"

namespace engine::gl
{

/// The figures of the frame being drawn; the display clears them before each frame.
DrawStats& Stats();

}
