#pragma once

#include "engine/render/Model.h"

namespace engine::detail
{

/// Reads a binary glTF file from an asset path. Throws when it is missing or malformed.
Model ReadGltf(std::string_view path);

}
