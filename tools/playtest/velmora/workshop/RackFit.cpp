/*
 * Photographs the test racks and then checks by geometry that the goods on each shelf fill it,
 * rest on it and stay clear of the rack and of each other. CheckRackFit asks FaultOf about every
 * shelf; FaultOf measures each unit's visible bounds and has Touches try them against the rack's
 * triangles. Touches cuts a triangle down to the box with Clipped, plane by plane, and whatever is
 * left reaches into the box.
 */
#include "developer/self_tests/FloorSelfTests.h"
#include "economy/products/StoreProductConfigs.h"
#include "engine/render/MeshRenderer.h"
#include "floor/grid/Grid.h"
#include "floor/racks/InteractableStash.h"
#include "floor/racks/RackGroup.h"
#include "playtest/velmora/workshop/Tour.h"

#include <fmt/ranges.h>

namespace playtest::velmora
{

namespace
{

using Polygon = std::vector<Vec3>;

/// The part of the polygon on one side of a plane across an axis.
Polygon Clipped(const Polygon& polygon, int axis, float limit, float side)
{
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i)
    {
        const Vec3 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        // Depth is positive on the kept side: `side` 1 keeps what lies above the limit, -1 what
        // lies below. Points on the plane have depth 0 and are kept.
        const float fromDepth = (from[axis] - limit) * side, toDepth = (to[axis] - limit) * side;
        if (fromDepth >= 0)
            kept.push_back(from);
        // Opposite signs mean that the edge crosses the plane, so the crossing point is added.
        // From 1 to 5 with the limit 2 and side 1 the depths are -1 and 3, the fraction is 0.25
        // and the point lies at 2.
        if (fromDepth * toDepth < 0)
            kept.push_back(Lerp(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

/// Whether any triangle of the rack reaches into the box.
bool Touches(const MeshRenderer& rack, const Bounds& worldBox)
{
    // The box is brought into the rack's own space once, which saves transforming every vertex.
    const Bounds box = worldBox.Transformed(glm::inverse(rack.node->WorldMatrix()));
    const auto corner = [&mesh = *rack.mesh](size_t i) { return mesh.Vertices()[mesh.Indices()[i]].position; };
    for (size_t i = 0; i < rack.mesh->Indices().size(); i += 3)
    {
        const Vec3 a = corner(i), b = corner(i + 1), c = corner(i + 2);
        // A cheap test that drops the triangles far from the box. It is not enough alone, as a
        // slanting triangle can pass by a box that its bounds overlap.
        if (!box.Intersects({glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))}))
            continue;
        Polygon inside{a, b, c};
        // Two cuts on each axis, six in all. A polygon that has become empty stays empty through
        // the rest.
        for (int axis = 0; axis < 3; ++axis)
            inside = Clipped(Clipped(inside, axis, box.min[axis], 1), axis, box.max[axis], -1);
        if (!inside.empty())
            return true;
    }
    return false;
}

/// Empty when the shelf is full and its goods rest on it, clear of the rack and of each other.
std::string FaultOf(const InteractableStash& shelf)
{
    constexpr float Tolerance = 0.004f;
    const MeshRenderer& rack = *shelf.Rack()->rackMeshRenderer;
    std::vector<Bounds> others;
    for (const Ref<GridObject>& unit : shelf.grid->node->GetAllInTree<GridObject>())
    {
        const Bounds shape = VisibleBounds(*unit->node).value();
        // Shrunk by the tolerance on all sides, so goods that merely touch the shelf or a
        // neighbour pass. Neighbours may overlap by almost 0.008: one ending at 0.100 and one
        // starting at 0.095 have cores at 0.096 and 0.099.
        const Bounds core{shape.min + Tolerance, shape.max - Tolerance};
        if (Touches(rack, core))
            return "pokes into the rack";
        // A small box around the middle of the underside must meet the rack itself, so a unit
        // standing on another unit would count as floating.
        if (!Touches(rack, Bounds::Around(Flat(shape.Center()) + Axis::Up * shape.min.y, Vec3(2 * Tolerance))))
            return "floats";
        if (std::ranges::any_of(others, [&](const Bounds& other) { return other.Intersects(core); }))
            return "overlaps its neighbour";
        others.push_back(core);
    }
    // A shelf without goods is a fault too, and so is a single free cell.
    return others.empty() || shelf.grid->GetFreeCellCount() > 0 ? "does not fill the shelf" : "";
}

}

void CheckRackFit(Playtest& test)
{
    test.Wait(1);
    const auto racks = Scenes::FindAll<Tests::RackGroupTest>();
    const auto goods = std::ranges::count(StoreProductConfigs::StoreProducts(),
                                          StoreProductStruct::ProductType::Default, &StoreProductStruct::productType);
    test.Expect(std::ssize(racks) == 2 * goods, "two racks for each of the {} products", goods);

    // Two products to a picture, or one where a gap follows it.
    Walker walker(test);
    const auto placeOf = [&](size_t rack) { return racks[rack]->rackGroup->node->Position().x; };
    for (size_t first = 0; first < racks.size();)
    {
        // Takes four racks if they span less than 6, else two. This needs racks in order of
        // falling x: 9 down to 4.5 spans 4.5 and gives four, 9 down to 2 spans 7 and gives two.
        // The even number checked above makes sure that the second rack exists.
        const size_t last = first + (first + 3 < racks.size() && placeOf(first) - placeOf(first + 3) < 6 ? 3 : 1);
        const float middle = (placeOf(first) + placeOf(last)) / 2 - 0.2f;
        walker.WalkTo({middle, 0, 3.9f}, Vec3(middle, 1.2f, 0));
        walker.LookAt({middle, 1.2f, 0});
        test.Shot("racks");
        first = last + 1;
    }

    // Faults are gathered over all racks before the check, so one failure names them all, and a
    // set lists the same fault of a product once. The pictures are taken by then, whatever the
    // outcome.
    std::set<std::string> faults;
    for (const auto& rack : racks)
        for (const Ref<InteractableStash>& shelf : rack->rackGroup->InteractableStashes)
            if (const std::string fault = FaultOf(*shelf); !fault.empty())
                faults.insert(fmt::format("{} {}", rack->gridObjectPrefab.name, fault));
    test.Expect(faults.empty(), "every product fits, but {}", fmt::join(faults, ", "));
}

}
