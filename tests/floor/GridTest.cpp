/*
 * Checks how a grid divides its volume into cells and hands them out. MakeGrid sets the volume
 * before the cell size, and Put adds an object and leaves the grid to choose its cell. Log
 * messages are checked along with the results, since a full or failed grid still returns a
 * position.
 */
#include "floor/grid/Grid.h"

#include "engine/EngineTest.h"
#include "engine/core/VectorText.h"

namespace
{
class GridTest : public EngineTest
{
protected:
    static Grid& MakeGrid(Vec3 volume, Vec3 cell)
    {
        // Moved and turned, so that mixing up local and world positions would show.
        auto& grid = NewNode("Grid").SetPose({3, 1, -2}, Euler(0, 90, 0)).Add<Grid>();
        grid.SetGridSize(volume);
        grid.SetCellSize(cell);
        return grid;
    }

    static GridObject& Put(Grid& grid)
    {
        auto& object = NewNode("Thing").Add<GridObject>();
        grid.Add(object, true);
        return object;
    }
};

TEST_F(GridTest, FillsAlongZFirstAndReusesAFreedCell)
{
    Grid& grid = MakeGrid({2, 1, 3}, Vec3(1));
    std::vector<Ref<GridObject>> objects;
    for (const Vec3i& cell : {Vec3i(0, 0, 0), {0, 0, 1}, {0, 0, 2}, {1, 0, 0}, {1, 0, 1}, {1, 0, 2}})
        EXPECT_EQ(grid.GetCellIndex(objects.emplace_back(Put(grid))->node->Position()), cell);
    // With no cell free, the first cell's position comes back and the log tells of it.
    EXPECT_EQ(grid.GetEmptyCellPosition(), objects[0]->node->Position());
    EXPECT_TRUE(WasLogged("Grid is full"));

    grid.Remove(objects[1]);
    // Adding no object still takes the freed cell.
    EXPECT_EQ(grid.GetCellIndex(grid.Add(nullptr, false)), Vec3i(0, 0, 1));
    EXPECT_EQ(grid.GetFreeCellCount(), 0);
    grid.ClearGrid();
    EXPECT_EQ(grid.GetFreeCellCount(), 6);
}

TEST_F(GridTest, SpreadsTheLeftoverAndHasNoCellLargerThanItself)
{
    Grid& grid = MakeGrid({1, 0.5f, 0.3f}, {0.3f, 0.5f, 0.1f});
    EXPECT_EQ(grid.GetFreeCellCount(), 9);
    // Three cells of 0.3 leave 0.1 of the width, shared by four gaps of 0.025; the first centre is
    // at 0.025 + 0.15.
    EXPECT_NEAR(grid.node->ToLocal(grid.GetEmptyCellPosition()).x, 0.175f, 1e-5f);

    grid.SetCellSize({0.3f, 0.6f, 0.1f});
    EXPECT_TRUE(WasLogged("Rebuilding failed! Cell count: 3x0x3"));
    EXPECT_EQ(grid.GetFreeCellCount(), 0);
}
TEST_F(GridTest, CountsWholeCellsOnEveryAxis)
{
    const struct
    {
        Vec3 volume, cell;
        int cells;
    } cases[] = {{Vec3(1), Vec3(0.2f), 125},
                 {{1, 0.5f, 0.3f}, {0.25f, 0.5f, 0.1f}, 12},
                 {{0.3f, 1, 1}, Vec3(0.1f), 300},
                 {{0.99f, 1, 1}, Vec3(0.2f), 100}};
    // A part of a cell does not count: 0.99 by 0.2 gives 4, so 4 x 5 x 5 = 100.
    for (const auto& [volume, cell, cells] : cases)
        EXPECT_EQ(MakeGrid(volume, cell).GetFreeCellCount(), cells) << fmt::format("{} by {}", volume, cell);
}

TEST_F(GridTest, AFailedRebuildLeavesNoCellToTake)
{
    Grid& grid = MakeGrid({2, 1, 3}, Vec3(1));
    const Vec3 first = Put(grid).node->Position();
    // A cell 2 high does not fit a volume 1 high.
    grid.SetCellSize({1, 2, 1});
    EXPECT_TRUE(WasLogged("Invalid cell size: (1.00, 2.00, 1.00)"));
    EXPECT_EQ(grid.GetFreeCellCount(), 0);
    EXPECT_EQ(grid.GetEmptyCellPosition(), first);
    EXPECT_TRUE(WasLogged("Grid is full"));

    grid.SetCellSize(Vec3(1));
    EXPECT_EQ(grid.GetFreeCellCount(), 5) << "the object added before is still there";
}
}
