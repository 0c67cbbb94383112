/*
 * Gathers small cut-out pictures into shared sheets of 64 cells, so that they can be drawn without
 * a change of texture. Find only assigns a cell, by the picture's place in _pictures, and needs no
 * upload for that. Bind then uploads the pictures added since the last time, making sheets as they
 * are needed. Because _pictures keeps them all, the sheets can be rebuilt with the same cells.
 */
#include "engine/widgets/detail/PictureSheets.h"

#include "engine/render/detail/Gl.h"

namespace engine::detail
{

namespace
{

constexpr int CellSide = 256;
constexpr int CellsAcross = 8;
constexpr int CellsPerSheet = CellsAcross * CellsAcross;
constexpr int SheetSide = CellSide * CellsAcross;
// Cells shrink from 256 to 16 pixels over these levels, and their corners stay on whole pixels.
constexpr int Levels = 5;

using Pixel = glm::vec<4, std::uint8_t>;

/// A picture that is opaque up to its edge would bleed into its neighbours.
bool IsSmallCutOut(const Texture& texture)
{
    return std::max(texture.Width(), texture.Height()) <= CellSide && texture.Pixel(0, 0).a == 0;
}

glm::ivec2 CornerOf(size_t picture)
{
    // Picture 75 is number 11 on sheet 1, in column 3 of row 1, so its corner is (768, 256).
    return glm::ivec2(picture % CellsAcross, picture % CellsPerSheet / CellsAcross) * CellSide;
}

/// Writes the picture and its smaller versions into the bound sheet.
void Upload(const Texture& texture, glm::ivec2 corner)
{
    ++gl::Stats().texturesUploaded;
    gl::Stats().texelsUploaded += CellSide * CellSide;
    // Starts out clear, so the part of the cell that a smaller picture leaves over is transparent.
    std::vector<Pixel> pixels(CellSide * CellSide);
    const std::uint8_t* source = texture.Pixels().data();
    for (int y = 0; y < texture.Height(); ++y)
        for (int x = 0; x < texture.Width(); ++x, source += 4)
            pixels[y * CellSide + x] = glm::ivec4(source[0], source[1], source[2], 255) * int(source[3]) / 255;

    for (int level = 0, side = CellSide; level < Levels; ++level, side /= 2)
    {
        glTexSubImage2D(GL_TEXTURE_2D, level, corner.x >> level, corner.y >> level, side, side, GL_RGBA,
                        GL_UNSIGNED_BYTE, pixels.data());
        const auto at = [&](int x, int y) { return glm::ivec4(pixels[y * side + x]); };
        for (int y = 0; y < side; y += 2)
            for (int x = 0; x < side; x += 2)
                pixels[y / 2 * (side / 2) + x / 2] = (at(x, y) + at(x + 1, y) + at(x, y + 1) + at(x + 1, y + 1)) / 4;
    }
}

gl::Name NewSheet()
{
    gl::Name sheet(gl::Name::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, sheet);
    glTexStorage2D(GL_TEXTURE_2D, Levels, GL_RGBA8, SheetSide, SheetSide);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    return sheet;
}

}

PictureSheets::Cell PictureSheets::Find(const TexturePtr& texture)
{
    // Only pictures from files have a name, and only they never change.
    if (texture->Name().empty())
        return {};

    // Pictures that do not qualify keep an empty cell here, which spares testing them again.
    const auto [found, isNew] = _cells.try_emplace(texture);
    if (isNew && IsSmallCutOut(*texture))
    {
        const Vec2 corner = CornerOf(_pictures.size());
        // One pixel is left out on each side so that filtering stays within the cell. A picture
        // 100 wide at x 256 spans 257 to 355, divided by 2048.
        found->second = {int(_pictures.size() / CellsPerSheet),
                         {(corner + 1.0f) / float(SheetSide), (corner + texture->Size() - 1.0f) / float(SheetSide)}};
        _pictures.push_back(texture);
    }
    return found->second;
}

void PictureSheets::Bind(int sheet)
{
    UploadAdded();
    glBindTexture(GL_TEXTURE_2D, _sheets[sheet]);
}

void PictureSheets::UploadAdded()
{
    glActiveTexture(GL_TEXTURE0);
    if (!_sheets.empty() && _sheets[0] == 0)
    {
        // The context has been replaced.
        _sheets.clear();
        _uploaded = 0;
    }
    for (; _uploaded < _pictures.size(); ++_uploaded)
    {
        // A sheet starts at pictures 0, 64, 128 and so on, which matches the sheet number that
        // Find gave out.
        if (_uploaded % CellsPerSheet == 0)
            _sheets.push_back(NewSheet());
        glBindTexture(GL_TEXTURE_2D, _sheets.back());
        Upload(*_pictures[_uploaded], CornerOf(_uploaded));
    }
}

}
