#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

#include <unordered_map>

namespace engine::detail
{

/// Copies of the small cut-out pictures side by side, so that a shop's worth of icons is one draw call.
class PictureSheets
{
public:
    struct Cell
    {
        /// -1 for a picture that is drawn from its own texture.
        int sheet = -1;
        Rect uv{{0, 0}, {1, 1}};
    };

    Cell Find(const TexturePtr& texture);
    /// Uploads the pictures that were added, and binds the sheet.
    void Bind(int sheet);

private:
    std::unordered_map<TexturePtr, Cell> _cells;
    std::vector<TexturePtr> _pictures;
    size_t _uploaded = 0;
    std::vector<gl::Name> _sheets;
};

}
