#pragma once

#include <cstdint>

namespace playtest
{

/// Mixes into `hash` the name, state and pose of every node, and the place of the game's random stream.
std::uint64_t HashState(std::uint64_t hash);

}
