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
    /// Whether Find has seen it, and its pixels are on the device when it has a cell.
    bool Knows(const TexturePtr& texture) const { return _cells.contains(texture) || texture->Name().empty(); }
    /// Uploads the pictures that were added, and binds the sheet.
    void Bind(int sheet);
    /// Copies the pictures that were added into their sheets; the sheet bound to the first unit changes.
    void UploadAdded();

private:
    std::unordered_map<TexturePtr, Cell> _cells;
    std::vector<TexturePtr> _pictures;
    size_t _uploaded = 0;
    std::vector<gl::Name> _sheets;
};

}
