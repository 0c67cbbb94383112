/*
 * Makes a vertex array and its two buffers on the first bind; the array remembers the index
 * buffer, so later binds need just the layout.
 */
#include "engine/render/detail/MeshBuffers.h"

#include <GLES3/gl3.h>

namespace engine::gl
{

bool MeshBuffers::Bind()
{
    if (layout)
    {
        glBindVertexArray(layout);
        return false;
    }
    layout = Name(Name::Kind::VertexArray);
    vertices = Name(Name::Kind::Buffer);
    indices = Name(Name::Kind::Buffer);
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    return true;
}

}
