#pragma once

#include "engine/render/detail/GlName.h"

namespace engine::gl
{

/// A vertex layout and the buffers of vertices and indices that it reads, made on first use.
struct MeshBuffers
{
    Name layout, vertices, indices;

    /// Binds the layout. True when it has just been made, with the vertex buffer bound for describing the attributes.
    bool Bind();
};

}
