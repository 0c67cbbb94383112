/*
 * Judges whether a hologram may stand where it is and colours it to match. The trigger sensor
 * feeds Touch and Leave, which keep the list of touched nodes and the flag for the right
 * surroundings; Check turns both into CanLocate and a colour. Posters need a wall and align with
 * it, while other kinds need a clear spot. Settle ends all this by making the equipment solid and
 * removing the behaviour.
 */
#include "second_game/shop/ObjectPlacing.h"

#include "engine/navigation/NavObstacle.h"
#include "engine/physics/TriggerSensor.h"
#include "second_game/game/Cooldown.h"
#include "second_game/game/Tags.h"

namespace Quendal
{

void ObjectPlacing::OnCreate()
{
    _kind = node->Require<PhysicalEquipmentDetails>().equipmentType;
    const TriggerSensor& sensor = node->Require<TriggerSensor>();
    sensor.OnStay.Subscribe(this, &ObjectPlacing::Touch);
    sensor.OnExit.Subscribe(this, &ObjectPlacing::Leave);
}

void ObjectPlacing::OnStart()
{
    meshRenderers = node->GetAllInTree<MeshRenderer>();
}

bool ObjectPlacing::IsHome(const Node& other) const
{
    return other.tag == (_kind == EquipmentType::Poster ? Tags::Wall : Tags::Shop);
}

void ObjectPlacing::Touch(const Collider& other)
{
    const Node& touched = *other.node;
    // A sellable counts as well placed as soon as it touches anything, whatever the tag.
    if (IsHome(touched) || _kind == EquipmentType::Sellable)
        isTriggeringCorrect = true;

    const bool isIgnored = IsHome(touched) || touched.tag == Tags::Player ||
                           (_kind == EquipmentType::Decoration && touched.name == "Trigger");
    // For a poster the list holds walls to align with, for the other kinds obstacles. A decoration
    // that touches the shop and the player lists nothing and may stand; touching a shelf as well
    // adds one node and forbids it.
    const bool isListed = _kind == EquipmentType::Poster ? IsHome(touched) : !isIgnored;
    // Staying in contact reports the same collider again and again, so a node already listed is
    // not added twice.
    if (isListed && std::ranges::count(list, other.node) == 0)
        list.push_back(other.node);
}

void ObjectPlacing::Leave(const Collider& other)
{
    if (IsHome(*other.node) && _kind != EquipmentType::Sellable)
        isTriggeringCorrect = false;
    std::erase(list, other.node);
}

void ObjectPlacing::OnDisable()
{
    // Aim hides the hologram when there is nothing to aim at. Contacts from the old place must not
    // count then, so a hidden one cannot be placed.
    list.clear();
    isTriggeringCorrect = false;
}

void ObjectPlacing::OnUpdate()
{
    // Checks at most five times a second; Place calls Check itself instead of relying on the last
    // result.
    if (TakeTurn(LastTime, 0.2))
        Check();
}

void ObjectPlacing::Check()
{
    const bool isPoster = _kind == EquipmentType::Poster;
    // The list must be empty for all kinds but posters, whose list holds the walls they belong on.
    CanLocate = isTriggeringCorrect && (isPoster || list.empty());
    const Color color = CanLocate ? Colors::Green : Colors::Red;
    if (!isPoster)
        return Glow(color);

    if (!list.empty())
    {
        // Takes over the wall's y and z but keeps the poster's own x, which the player turns. A
        // poster at (30, 0, 0) on a wall at (0, 90, 0) ends up at (30, 90, 0).
        const Vec3 wall = list.front()->Angles();
        node->SetAngles({node->Angles().x, wall.y, wall.z});
    }
    spriteRenderer->tint = color;
}

void ObjectPlacing::MakeRed()
{
    CanLocate = false;
    // Only the glow waits for its turn; the verdict above applies at once.
    if (TakeTurn(lastTimeRed, 0.25))
        Glow(Colors::Red);
}

void ObjectPlacing::Glow(Color color)
{
    for (const Ref<MeshRenderer>& renderer : meshRenderers)
    {
        renderer->OwnMaterial().SetColor("_EmissionColor", color);
        renderer->OwnMaterial().SetKeyword("_EMISSION", true);
    }
}

void ObjectPlacing::Settle()
{
    node->SetLayer(Layers::Default);
    // A hologram's colliders only report contacts. From here on they block.
    for (const Ref<Collider>& collider : node->GetAll<Collider>())
        collider->SetTrigger(false);
    // The walking mesh is made before anything is placed: without the hole, people would walk through the furniture.
    if (_kind == EquipmentType::Decoration)
        node->Add<NavObstacle>();
    node->Require<TriggerSensor>().Remove();
    Rigidbody_Placing->Remove();
    // Stays last, since the steps above still use this behaviour's members.
    Remove();
}

void ObjectPlacing::OnDestroy()
{
    if (spriteRenderer)
        spriteRenderer->tint = Colors::White;
    // A poster was tinted and never made to glow, so there is no emission to switch off.
    if (_kind == EquipmentType::Poster)
        return;
    for (const Ref<MeshRenderer>& renderer : meshRenderers)
        if (renderer)
            renderer->OwnMaterial().SetKeyword("_EMISSION", false);
}

}
