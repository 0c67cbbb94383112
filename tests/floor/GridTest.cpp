#include "floor/grid/Grid.h"

#include "engine/EngineTest.h"

namespace
{
class GridTest : public EngineTest
{
protected:
    static Grid& MakeGrid(Vec3 volume, Vec3 cell)
    {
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
    EXPECT_EQ(grid.GetEmptyCellPosition(), objects[0]->node->Position());
    EXPECT_TRUE(WasLogged("Grid is full"));

    grid.Remove(objects[1]);
    EXPECT_EQ(grid.GetCellIndex(grid.Add(nullptr, false)), Vec3i(0, 0, 1));
    EXPECT_EQ(grid.GetFreeCellCount(), 0);
    grid.ClearGrid();
    EXPECT_EQ(grid.GetFreeCellCount(), 6);
}

TEST_F(GridTest, SpreadsTheLeftoverAndHasNoCellLargerThanItself)
{
    Grid& grid = MakeGrid({1, 0.5f, 0.3f}, {0.3f, 0.5f, 0.1f});
    EXPECT_EQ(grid.GetFreeCellCount(), 9);
    EXPECT_NEAR(grid.node->ToLocal(grid.GetEmptyCellPosition()).x, 0.175f, 1e-5f);

    grid.SetCellSize({0.3f, 0.6f, 0.1f});
    EXPECT_TRUE(WasLogged("Rebuilding failed! Cell count: 3x0x3"));
    EXPECT_EQ(grid.GetFreeCellCount(), 0);
}
}
