#pragma once

#include "engine/render/detail/MeshBuffers.h"
#include "engine/widgets/detail/DrawList.h"

namespace engine::detail
{

/// The programs and buffers that put a draw list on the screen. Needs a current context.
class DrawListRenderer
{
public:
    DrawListRenderer();

    /// False once its context is gone.
    bool IsUsable() const { return _buffers.layout != 0; }
    /// `size` is that of the screen in canvas units.
    void DrawOnScreen(const DrawList& list, PictureSheets& sheets, Vec2 size);
    void DrawInWorld(const DrawList& list, PictureSheets& sheets, const Mat4& viewProjection);

private:
    struct Program
    {
        gl::Name name;
        int projection = -1;
    };

    void Upload(const DrawList& list);
    void BindGlyphs();
    void Draw(const DrawList::Batch& batch, PictureSheets& sheets, bool inWorld, const Mat4& projection);

    /// By place (screen, world) and brush.
    Program _programs[2][3];
    gl::MeshBuffers _buffers;
    gl::Name _glyphs;
};

}
