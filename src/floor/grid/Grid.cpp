/*
 * Maps a box-shaped volume to a flat list of cell flags and converts between cell indices and
 * world positions. Adding takes the first free flag, while removing finds the flag from where the
 * object stands. A rebuild recomputes the cell counts and gaps, then marks cells again from the
 * listed objects' positions, so both conversions must stay exact inverses at cell centres.
 */
#include "floor/grid/Grid.h"

#include "engine/core/VectorText.h"

namespace Systems::ObjectGridSystem
{

Vec3i Grid::CellsIn(Vec3 volume, Vec3 cell)
{
    // An integer holds no infinite or negative quotient.
    if (glm::any(glm::lessThanEqual(cell, Vec3(0))))
        return Vec3i(0);
    // Only whole cells count: a side of 1 holds three cells of 0.3. A negative side gives 0.
    return glm::max(Vec3i(glm::floor(volume / cell)), 0);
}

// A shelf may be given products in the frame it is made, before it starts; a rebuild then would forget the cells of
// those still on their way to them.
void Grid::OnCreate()
{
    if (_occupiedCells.empty())
        RebuildGridStructure();
}

void Grid::SetGridSize(Vec3 size)
{
    gridSize = size;
    RebuildGridStructure();
}

void Grid::SetCellSize(Vec3 size)
{
    cellSize = size;
    if (!RebuildGridStructure())
        Log::Error("Invalid cell size: {0}", size);
}

bool Grid::RebuildGridStructure()
{
    _cells = CellsIn(gridSize, cellSize);
    _occupiedCells.assign(_cells.x * _cells.y * _cells.z, false);
    if (_occupiedCells.empty())
    {
        Log::Error("Rebuilding failed! Cell count: {0}x{1}x{2}", _cells.x, _cells.y, _cells.z);
        return false;
    }
    const Vec3 counts(_cells), spread(useSpacingX, useSpacingY, useSpacingZ);
    // The leftover is split over one gap more than there are cells, so the outer edges get one
    // too: 0.1 left by three cells makes four gaps of 0.025. It must be set before the loop below,
    // which finds cells by it.
    _cellSpacing = spread * (gridSize - cellSize * counts) / (counts + 1.0f);
    // Cells reserved without an object have no position to read, so a rebuild frees them.
    for (const Ref<GridObject>& object : _gridObjectsInCells)
        if (object)
            MarkCellOccupied(object->node->Position(), true);
    return true;
}

Vec3 Grid::Add(Ref<GridObject> addObject, bool setToPosition)
{
    const Vec3 position = GetEmptyCellPosition();
    if (setToPosition && addObject)
        addObject->node->SetPosition(position);
    else if (setToPosition)
        Log::Error("{0} is Null!", "Systems.ObjectGridSystem.GridObject");
    _gridObjectsInCells.push_back(addObject);
    // Marks by the cell's position rather than the object's, which may still be on its way there.
    MarkCellOccupied(position, true);
    return position;
}

void Grid::Remove(const Ref<GridObject>& removeObject)
{
    if (const auto listed = std::ranges::find(_gridObjectsInCells, removeObject); listed != _gridObjectsInCells.end())
        _gridObjectsInCells.erase(listed);
    MarkCellOccupied(removeObject->node->Position(), false);
}

void Grid::ClearGrid()
{
    _gridObjectsInCells.clear();
    RebuildGridStructure();
}

int Grid::GetFreeCellCount() const
{
    return int(std::ranges::count(_occupiedCells, false));
}

Vec3 Grid::GetEmptyCellPosition() const
{
    if (const auto free = std::ranges::find(_occupiedCells, false); free != _occupiedCells.end())
    {
        const int index = int(free - _occupiedCells.begin());
        // Undoes (x * cells.y + y) * cells.z + z: in a grid of 2 x 3 x 4, index 17 is x 1, y 1, z
        // 1.
        return GetWorldPositionFromCell(index / _cells.z / _cells.y, index / _cells.z % _cells.y, index % _cells.z);
    }
    Log::Warning("Grid is full. Returning first occupied cell.");
    const bool hasFirst = !_gridObjectsInCells.empty() && _gridObjectsInCells.front();
    return hasFirst ? _gridObjectsInCells.front()->node->Position() : GetWorldPositionFromCell(0, 0, 0);
}

void Grid::MarkCellOccupied(Vec3 worldPosition, bool occupied)
{
    if (_occupiedCells.empty())
        return;
    // Positions outside the grid are ignored, so they cannot write past the flags.
    if (const Vec3i cell = GetCellIndex(worldPosition); IsWithinBounds(cell))
        _occupiedCells[(cell.x * _cells.y + cell.y) * _cells.z + cell.z] = occupied;
}

Vec3i Grid::GetCellIndex(Vec3 worldPosition) const
{
    // Floor rather than truncation keeps a point just before the origin at -1, out of bounds,
    // instead of in cell 0. A point in a gap belongs to the cell before it.
    return Vec3i(glm::floor((node->ToLocal(worldPosition) - _cellSpacing) / (cellSize + _cellSpacing)));
}

bool Grid::IsWithinBounds(Vec3i index) const
{
    return glm::all(glm::greaterThanEqual(index, Vec3i(0))) && glm::all(glm::lessThan(index, _cells));
}

Vec3 Grid::GetWorldPositionFromCell(int x, int y, int z) const
{
    // Half a cell is added to give the centre, well away from the borders where rounding could
    // pick a neighbour.
    return node->ToWorld(_cellSpacing + Vec3(x, y, z) * (cellSize + _cellSpacing) + cellSize * 0.5f);
}

}
