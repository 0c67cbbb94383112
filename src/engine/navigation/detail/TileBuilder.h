#pragma once

#include "engine/physics/Shape.h"

#include <span>
#include <vector>

namespace engine::detail
{

/// A square of the navigation mesh and the shapes that reach into it.
struct TileSource
{
    static constexpr float CellSize = 0.1f;
    static constexpr int Cells = 48;
    static constexpr float Size = Cells * CellSize;
    /// How far the mesh keeps from walls. An aisle of one metre keeps a lane of four cells.
    static constexpr int ClearanceCells = 3;
    static constexpr int BorderCells = ClearanceCells + 3;
    /// Shapes this near to the square have a say in it.
    static constexpr float Border = BorderCells * CellSize;
    static constexpr float StepHeight = 0.35f;

    int column = 0;
    int row = 0;
    Bounds bounds;
    std::vector<Shape> floors;
    std::vector<Shape> walls;
};

/// A tile in Detour's format, to be handed to a mesh that frees it. Empty when nothing in it can be walked on.
struct TileData
{
    unsigned char* bytes = nullptr;
    int size = 0;
};

TileData BuildTile(const TileSource& source, std::span<const Shape> obstacles);

}
