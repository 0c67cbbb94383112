/*
 * Sets up stations for gizmos, model fitting, selection readings and the counter harness. The
 * first three keep to their own bench, while the harness works on the store's real counter, which
 * must therefore exist before AddToolStations is called. There the button draws a payment, and the
 * counter's own events later show and hide it.
 */
#include "developer/gizmos/GizmosTools.h"
#include "developer/harnesses/SelectableTestDebug.h"
#include "developer/harnesses/TempSetProducts.h"
#include "developer/model_tools/ModelPivots.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/debug/Gizmos.h"
#include "floor/checkout/BoxOfficeMiniGame.h"
#include "floor/grid/Grid.h"
#include "floor/selection/ResponsiveSelectableObject.h"
#include "scenes/checkout/Counter.h"
#include "scenes/developer/Station.h"

namespace workshop
{

namespace
{

/// Draws the edges of the collider on its node.
class ColliderGizmo : public GizmosTools::Gizmo
{
    void Draw() const override
    {
        // The box is drawn from its smallest to its largest corner, so its edges run along the
        // world's axes even if the node is turned.
        const Bounds box = node->Require<Collider>().WorldBounds();
        // The bits of `i` choose the side on each axis: bit 0 for x, bit 1 for y, bit 2 for z.
        // Corner 5, binary 101, is at the far end in x and z and the near end in y.
        const auto corner = [&](int i) { return box.min + box.Size() * Vec3(i & 1, i >> 1 & 1, i >> 2); };
        // A line goes out from a corner only along axes whose bit is still clear, so each of the
        // twelve edges is drawn once. Corner 0 starts three lines, corner 7 none.
        for (int i = 0; i < 8; ++i)
            for (const int axis : {1, 2, 4})
                if ((i & axis) == 0)
                    Gizmos::Line(corner(i), corner(i | axis), Colors::Blue);
    }
};

void AddGizmos(Hall& hall)
{
    using namespace GizmosTools;
    Station& station = hall.Add("Gizmos", "A DebugDrawLine and two SphereGizmos. The button selects the red one.");
    station.Block("Pointer", Palette::Ink, Vec3(0.06f), -0.45f).SetLocalAngles({-90, 0, 0}).Add<DebugDrawLine>();

    auto& always = station.Spot("GreenSphere", -0.15f, 0.2f).Add<SphereGizmos>();
    auto& selected = station.Spot("RedSphere", 0.22f, 0.2f).Add<SphereGizmos>();
    always.radius = selected.radius = 0.16f;
    // Sets the green sphere apart from the red one, which keeps the default and answers to
    // selection.
    always.drawSelected = false;
    selected.color = Colors::Red;
    // Selection goes by node name, so this text has to match the name given to the red sphere's
    // Spot.
    station.OnUse([] { Gizmos::Select(Gizmos::IsSelected("RedSphere") ? "" : "RedSphere"); });
}

/// A block, that far from the middle of a collider that is too large for it.
Node& AddUnfittedModel(Station& station, Vec3 offset)
{
    // The mesh sits on a child and the collider on the parent, so that one can be moved or resized
    // without the other.
    Node& model = station.Spot("Model", -0.05f, 0.2f);
    model.Child("Geometry")
        .SetLocalPosition(offset)
        .SetLocalScale({0.3f, 0.2f, 0.15f})
        .Add<MeshRenderer>(Mesh::Cube(), Palette::Orange);
    model.Add<BoxCollider>(Vec3(0.6f, 0.38f, 0.3f));
    model.Add<ColliderGizmo>();
    model.Add<ModelPhysicsController>();
    return model;
}

void AddModelTools(Hall& hall)
{
    Station& fitting = hall.Add("ModelPhysicsController", "Fits the blue collider to the model.");
    // The model is built while the lambda is being created, during setup, and not at each press.
    // Its offset is zero, so here the collider is wrong in size but not in place.
    fitting.OnUse(
        [&model = AddUnfittedModel(fitting, {})] { model.Require<ModelPhysicsController>().ConfigureModelObject(); });

    Station& centring = hall.Add("ModelPivots", "Centres the model on the blue collider, and reads its pivots.");
    // This model starts 0.3 to the side and 0.1 below the collider's centre, which gives the
    // alignment something to correct.
    auto& pivots = AddUnfittedModel(centring, {-0.3f, -0.1f, 0}).Add<ModelPivots>();
    centring.OnUse([&] {
        pivots.AlignModelToColliderCenter();
        // Both pivots are read after the alignment, so the figure describes the model in its new
        // place.
        centring.Say(fmt::format("The ground pivot is {:.2f} m below the centre",
                                 pivots.GetCenterPivot().y - pivots.GetGroundPivot().y));
    });
}

void AddSelectionDebug(Hall& hall)
{
    Station& station = hall.Add("SelectableTestDebug", "Shows how straight you are looking at the melon.");
    Node& melon = station.Product("watermelon");
    melon.Add<ResponsiveSelectableObject>();
    melon.Add<SelectableTestDebug>().lookPercentageLabel =
        kit::WorldText(station.Spot("Reading", 0, 0.36f), {0.5f, 0.16f}).label;
}

void AddCounterHarness(Hall& hall)
{
    Station& station =
        hall.Add("TempSetProducts", "Keys 1 and 2 ask for test1 and test2, which the catalogue lacks; "
                                    "T hands what they made to the counter. The button draws the payment.");
    // It makes its goods where it stands: on the counter's first place, where the register sees them.
    auto& counter = hall.store.Require("Checkout").Require<BoxOfficeMiniGame>();
    // Require expects the checkout in the store already, so the hall's stations have to be added
    // after it.
    const Grid& belt = *counter.gridProductsBeforeScanning;
    // Half a cell in from the grid's origin is the middle of the first cell.
    Node& goods = belt.node->Child("HarnessGoods").SetLocalPosition(belt.cellSize * 0.5f);
    auto& harness = goods.Add<TempSetProducts>();
    harness.count = 3;

    // With no customer to hold it out, the payment hangs over the counter.
    const Vec3 hand = counter.node->Require("Queue0").ToWorld({0, 1.2f, 0.45f});
    Node& payment = counter.node->Child("Payment").SetPosition(hand).Build(PaymentTemplate().build);
    // Undoes the grip's own turn: the inverse of a rotation times that rotation leaves none, so a
    // grip directly below the payment lines up with the counter.
    payment.SetLocalRotation(glm::inverse(payment.Require("Grip").LocalRotation()));
    harness.PaymentObject = payment.Require<PaymentObject>();
    // The payment's type is read when the counter asks for money, not now. If none has been drawn
    // by then, it falls back to a card, so that there is something to show.
    counter.GiveMoney.Subscribe(harness.PaymentObject, [&money = *harness.PaymentObject] {
        if (money.PaymentType == PaymentType::None)
            money.SetPaymentType(PaymentType::Card);
        money.Show();
    });
    counter.EndMiniGame.Subscribe(harness.PaymentObject, &PaymentObject::Hide);
    station.OnUse([&] {
        harness.ActivatePaymentObject();
        // The draw comes first, so the sign tells the new result. Anything other than cash is
        // announced as a card, in line with the fallback above.
        station.Say(harness.PaymentObject->PaymentType == PaymentType::Cash ? "Cash" : "No cash, so a card");
    });
}

}

void AddToolStations(Hall& hall)
{
    AddGizmos(hall);
    AddModelTools(hall);
    AddSelectionDebug(hall);
    AddCounterHarness(hall);
}

}
