#pragma once

#include "engine/Engine.h"

namespace Quendal
{

/// The square and its houses with the shop to rent, the sky, the clock and the weather.
Node& BuildTown(Node& root);

}
