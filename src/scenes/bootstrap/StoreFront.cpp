/*
 * Sets up the view behind the sign-in card: the store model, a few idle people, two boxes and a
 * camera. The StoreFront component moves the camera while it is enabled, and on being disabled
 * removes the whole view and brings on the next screen.
 */
#include "scenes/bootstrap/StoreFront.h"

#include "engine/animation/Animator.h"
#include "engine/render/AddModel.h"
#include "engine/render/Camera.h"
#include "engine/widgets/kit/Kit.h"

namespace
{

/// Drifts the camera gently to and fro.
class StoreFront : public Behaviour
{
public:
    Ref<Node> camera;
    Ref<Node> next;

private:
    void OnUpdate() override
    {
        // One full sway takes 2π / 0.25, about 25 seconds. It carries the camera's x from -2.3 to
        // -0.5, while the point it looks at stays fixed.
        const float sway = float(std::sin(Time::RealNow() * 0.25));
        camera->SetPosition({-1.4f + sway * 0.9f, 2.4f, -12.5f});
        camera->LookAt({-3.8f, 2.6f, 0});
    }

    void OnDisable() override
    {
        // A node already being destroyed needs no second Destroy, and its end must not switch the
        // next screen on.
        if (node->IsDoomed())
            return;
        node->Destroy();
        next->SetActive(true);
    }
};

void AddProp(Node& parent, std::string_view model, Vec3 position, float yaw)
{
    AddModel(parent.Child("Prop"), fmt::format("models/{}.glb", model), {.colliders = false})
        .SetPose(position, Euler(0, yaw, 0));
}

void AddPerson(Node& parent, std::string_view model, Vec3 position, float yaw)
{
    Node& person = parent.Child("Person");
    AddModel(person, fmt::format("models/people/{}.glb", model), {.colliders = false})
        .SetPose(position, Euler(0, yaw, 0));
    // A single layer with a single state, so the person does nothing but idle.
    person.Add<Animator>("models/people/clips.glb", std::vector<AnimatorLayer>{{.states = {{.name = "Idle"}}}});
}

void WriteOn(Node& anchor, const char* text)
{
    // The anchor in the model sets the size of the text's area.
    kit::WorldText(anchor, Vec2(AnchorSize(anchor)), text, Palette::Cream);
}

}

void BuildStoreFront(Node& node, Node& next)
{
    Node& store = AddModel(node.Child("Store"), "models/store.glb", {.colliders = false});
    WriteOn(store.Require("ShopName"), "VELMORA");
    store.Require("OpenSign").SetActive(false);

    AddPerson(node, "cashier", {-1.9f, 0, -2.2f}, 175);
    AddPerson(node, "regular2", {1.0f, 0, -3.3f}, 120);
    AddPerson(node, "regular5", {2.0f, 0, -3.7f}, 250);
    AddProp(node, "boxes/large", {-2.9f, 0.155f, -2.4f}, 15);
    // Same x and z as the large box and 0.31 higher, so it is stacked on top, turned by a further
    // 25 degrees.
    AddProp(node, "boxes/medium", {-2.9f, 0.465f, -2.4f}, 40);

    // Both references must be set before the first update, which uses the camera without a check.
    auto& front = node.Add<StoreFront>();
    front.next = next;
    front.camera = node.Child("Camera");
    front.camera->Add<Camera>().fieldOfView = 50;
}
