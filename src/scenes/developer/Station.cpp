/*
 * Builds the benches of the hall and places things on them. Hall::Add works out the next place,
 * puts up the bench, button and sign, and returns the Station that sits on the button. The caller
 * then uses that station's methods to furnish the bench or to open a window. These methods need
 * `bench`, and Window also needs `windows`; both are set by Hall::Add before it returns.
 */
#include "scenes/developer/Station.h"

#include "engine/physics/Collider.h"
#include "engine/render/AddModel.h"
#include "floor/selection/ResponsiveSelectableObject.h"

namespace workshop
{

namespace
{

// Height of the upper face: the base ends at 0.8 and the top adds 0.05. The "Top" block below has
// to keep to this, or goods would float or sink.
constexpr float BenchHeight = 0.85f;

Node& AddBlock(Node& parent, std::string name, Color color, Vec3 size, Vec3 center)
{
    Node& block = parent.Child(std::move(name)).SetLocalPosition(center).SetLocalScale(size);
    block.Add<MeshRenderer>(Mesh::Cube(), color);
    return block;
}

/// Ten to a row, five on either side of the way from the door.
Vec3 PlaceOf(int index)
{
    // Columns are 1.3 apart, and from the sixth on 1.7 is added for the way: columns 4 and 5 stand
    // at x = -1.5 and 1.5. Index 17 is row 1, column 7, at x = 4.1 and z = 6.7. There is no upper
    // limit, so more stations mean more rows.
    const int row = index / 10, column = index % 10;
    return {-6.7f + 1.3f * float(column) + (column < 5 ? 0 : 1.7f), 0, 4.8f + 1.9f * float(row)};
}

}

Node& Station::Spot(std::string name, float x, float height) const
{
    return bench->Child(std::move(name)).SetLocalPosition({x, BenchHeight + height, 0});
}

Node& Station::Product(const std::string& model, float x) const
{
    constexpr float PivotHeight = 0.14f;
    // The half turn makes the model face the viewer, who looks along +z.
    return AddModel(Spot(model, x, PivotHeight), fmt::format("models/products/{}.glb", model), {.colliders = false})
        .SetLocalAngles({0, 180, 0});
}

Node& Station::Block(std::string name, Color color, Vec3 size, float x) const
{
    // A block is placed by its centre, so half its height is added to make it stand on the bench.
    return AddBlock(*bench, std::move(name), color, size, {x, BenchHeight + size.y / 2, 0});
}

kit::Box Station::Window()
{
    const auto dialog = kit::Dialog(windows, {.title = bench->name, .icon = "build", .width = 860}).Hidden();
    // `dialog` is captured by value, since the local variable is gone by the time a button is
    // pressed.
    dialog.close.Named("CloseWindow").OnClick(this, [dialog] { dialog.node->SetActive(false); });
    OnUse([dialog] { dialog.node->SetActive(true); });
    return dialog.body;
}

Station& Hall::Add(const std::string& title, std::string hint)
{
    // The place follows from the order of the calls, so a station added in between moves all later
    // ones on by one.
    Node& bench = store.Child(title).SetPosition(PlaceOf(_count++));
    AddBlock(bench, "Base", Palette::Teal, {1.16f, 0.8f, 0.44f}, {0, 0.4f, 0}).Add<BoxCollider>();
    AddBlock(bench, "Top", Palette::Cream, {1.2f, 0.05f, 0.5f}, {0, BenchHeight - 0.025f, 0});
    AddBlock(bench, "Back", Palette::Steel, {1.2f, 1, 0.03f}, {0, BenchHeight + 0.5f, 0.235f}).Add<BoxCollider>();

    Node& button = AddBlock(bench, "Button", Palette::Tomato, {0.11f, 0.05f, 0.11f}, {0.5f, 0.875f, -0.16f});
    button.Add<BoxCollider>();
    button.Add<ResponsiveSelectableObject>();
    // The station sits on the button's node, next to the collider and the selectable, so it is the
    // button that is used and not the bench.
    auto& station = button.Add<Station>();
    station.bench = bench;
    station.windows = _windows;

    const auto panel = kit::WorldPanel(bench.Child("Sign").SetLocalPosition({0, 1.63f, 0.21f}), {1.14f, 0.38f});
    const auto sign = kit::Well(panel, {.gap = 0, .padding = {10, 5}}, Palette::Ink).Stretch();
    const TextStyle line = TextStyles::Light.Centered();
    kit::Text(sign, title, line.Sized(20)).Height(28);
    kit::Text(sign, std::move(hint), TextStyles::Paragraph.Centered().Sized(13).Colored(Palette::Ice)).Height(40);
    // The line starts empty but has a fixed height, so the sign keeps its layout when Say fills
    // it.
    station.readout = kit::Text(sign, {}, line.Sized(14).Colored(Palette::Lemon)).Height(22).label;
    return station;
}

}
