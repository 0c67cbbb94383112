/*
 * Describes how product boxes and the rack box are built, and binds their factories. The templates
 * only store a recipe; when one runs, AddBox gives the root its model, physics, placement and
 * floating label, and the product boxes then get a grid and two caps. The inner size of each
 * product box is measured while binding, so it is known before a box exists.
 */
#include "scenes/goods/BoxTemplates.h"

#include "engine/injection/Binder.h"
#include "engine/physics/Collider.h"
#include "engine/render/AddModel.h"
#include "floor/GameLayers.h"
#include "floor/delivery/DeliveryModule.h"
#include "floor/grid/Grid.h"
#include "floor/selection/ResponsiveSelectableObject.h"
#include "floor/visuals/FallRespawn.h"
#include "floor/visuals/LookAtMainCamera.h"
#include "scenes/goods/GoodsKit.h"
#include "scenes/kit/GameKit.h"

namespace
{
using BoxSize = InteractableProductsBox::BoxSize;

/// A card that floats over the box, faces the player and is hidden by nothing.
BoxProductPresent& AddLabel(Node& anchor)
{
    // The card starts hidden, and nothing here shows it.
    anchor.SetLayer(GameLayers::Overlay).SetActive(false);
    auto& facing = anchor.Add<LookAtConstraint>();
    facing.offsetAngles = {0, 180, 0};
    anchor.Add<LookAtMainCamera>().constraint = facing;

    const auto panel = kit::WorldPanel(anchor, {0.62f, 0.19f});
    kit::Shape(panel, Palette::White, {.radius = 24, .border = 4, .borderColor = Palette::Lemon}).Stretch();
    const auto row = kit::Row(panel, {.padding = {16, 8}}).Stretch();
    auto& label = anchor.Add<BoxProductPresent>();
    label.logo = kit::Picture(row, {}, 80).image;
    const auto texts = kit::Column(row, {.gap = 0}).Grow();
    label.localizationText = gamekit::Localize(kit::Text(texts, {}, TextStyles::Title.Sized(34)).label, {});
    label.countText = kit::Text(texts, {}, TextStyles::Heading.Colored(Palette::Teal)).label;
    return label;
}

template <class Box>
Box& AddBox(Node& root, const std::string& model)
{
    AddModel(root.SetLayer(GameLayers::Box), model);
    // Boxes on the floor never trip the player up.
    root.Require<Collider>().SetIgnoredLayers(LayerMask::Of({GameLayers::Player}));
    auto& body = root.Add<RigidBody>();
    body.mass = 4;
    body.drag = 0.5f;
    body.angularDrag = 4;
    root.Add<FallRespawn>();
    root.Add<ResponsiveSelectableObject>();
    // The room is centred on the root, so the box's pivot is taken to be at its middle, unlike a
    // rack's, which is at its foot.
    goodskit::MakePlaceable(root, Bounds::Around({}, root.Require<BoxCollider>().Size()));

    auto& box = root.Add<Box>();
    box._productPresent = AddLabel(root.Require("Label"));
    return box;
}

// The size is a template argument because it picks the factory type to bind as well as the entry
// in `grids`.
template <BoxSize Size>
void BindProductBox(Container& container, ProductBoxGrids& grids, const std::string& model)
{
    grids[Size] = AnchorSize(model, "Grid");
    // The builder copies the model path, as it runs later, when the string passed to this function
    // is gone.
    container.Bind<InteractableProductsBox::SizedFactory<Size>>().From(
        Template{"ProductBox", [model](Node& root) {
                     auto& box = AddBox<InteractableProductsBox>(root, model);
                     box.grid = goodskit::AddGrid(root.Require("Grid"));
                     box.boxCapLeft = root.Require("CapLeft");
                     box.boxCapRight = root.Require("CapRight");
                 }});
}

void BuildRackBox(Node& root)
{
    AddBox<InteractableRackBox>(root, "models/boxes/rack.glb");
}
}

void BindBoxFactories(Container& container)
{
    // The container gets the map while it is still empty. It shares this one object, so the sizes
    // that the calls below write into it are seen by whoever asks for it.
    const auto grids = std::make_shared<ProductBoxGrids>();
    container.Bind<ProductBoxGrids>().FromInstance(grids);
    BindProductBox<BoxSize::Small>(container, *grids, "models/boxes/small.glb");
    BindProductBox<BoxSize::Medium>(container, *grids, "models/boxes/medium.glb");
    BindProductBox<BoxSize::Large>(container, *grids, "models/boxes/large.glb");
    BindProductBox<BoxSize::Huge>(container, *grids, "models/boxes/huge.glb");
    container.Bind<InteractableRackBox::Factory>().From(Template{"RackBox", BuildRackBox});
}
