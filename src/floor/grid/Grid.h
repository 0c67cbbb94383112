#pragma once

#include "app/Namespaces.h"
#include "floor/grid/GridObject.h"

namespace Systems::ObjectGridSystem
{

/// Divides a volume, which starts at its node's origin, into equal cells and hands out the free ones.
/// Cells are taken and freed by position: remove an object while it still stands in its cell.
class Grid : public Behaviour
{
public:
    /// How many cells of that size fit along each axis of a volume.
    static Vec3i CellsIn(Vec3 volume, Vec3 cell);

    Vec3 Size() const { return gridSize; }
    void SetGridSize(Vec3 size);
    void SetCellSize(Vec3 size);
    /// False when not one cell fits.
    bool RebuildGridStructure();

    /// Takes the first free cell and answers with its world position. Without an object it only reserves the cell.
    Vec3 Add(Ref<GridObject> addObject, bool setToPosition);
    void Remove(const Ref<GridObject>& removeObject);
    void ClearGrid();

    int GetFreeCellCount() const;
    /// Of a full grid: where its first object stands.
    Vec3 GetEmptyCellPosition() const;
    void MarkCellOccupied(Vec3 worldPosition, bool occupied);
    Vec3i GetCellIndex(Vec3 worldPosition) const;
    bool IsWithinBounds(Vec3i index) const;
    Vec3 GetWorldPositionFromCell(int x, int y, int z) const;

    Vec3 gridSize{1};
    Vec3 cellSize{0.2f};
    /// Whether the room that whole cells leave over is spread between them.
    bool useSpacingX = true, useSpacingY = true, useSpacingZ = true;

private:
    void OnCreate() override;

    std::vector<Ref<GridObject>> _gridObjectsInCells;
    /// In the order of filling: z varies fastest, then y.
    std::vector<bool> _occupiedCells;
    Vec3i _cells{0};
    Vec3 _cellSpacing{0};
};

}
