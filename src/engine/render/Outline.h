#pragma once

#include "engine/core/Color.h"
#include "engine/render/detail/Listed.h"

namespace engine
{

/// While enabled, draws a line around the silhouette of the meshes on and below its node.
class Outline final : public detail::Listed<Outline>
{
public:
    Color color = Color::Hex(0xFFD83D);
    /// In pixels of a picture 720 high.
    float width = 4;
    /// Shows even where something stands in front.
    bool throughWalls = false;
};

}
