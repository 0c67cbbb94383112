#pragma once

#include "engine/render/Painter.h"

#include <vector>

namespace engine::detail
{

/// Every living painter, oldest first.
std::vector<Painter*>& Painters();

}
