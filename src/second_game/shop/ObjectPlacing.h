#pragma once

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "second_game/shop/PhysicalEquipmentDetails.h"

namespace Quendal
{

/// Makes its equipment a hologram: green where it may stand, red where it may not.
class ObjectPlacing final : public Behaviour
{
public:
    /// Brings CanLocate and the colour up to date.
    void Check();
    void MakeRed();
    /// Turns the hologram into solid equipment, and goes.
    void Settle();

    bool CanLocate = false;
    /// What is in its way; for a poster, the walls that it touches.
    std::vector<Ref<Node>> list;
    /// It is where its kind belongs.
    bool isTriggeringCorrect = false;
    std::vector<Ref<MeshRenderer>> meshRenderers;
    /// A poster's picture.
    Ref<MeshRenderer> spriteRenderer;
    Ref<RigidBody> Rigidbody_Placing;
    double lastTimeRed = 0;
    double LastTime = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Touch(const Collider& other);
    void Leave(const Collider& other);
    void Glow(Color color);
    /// Whether that is the place where its kind belongs.
    bool IsHome(const Node& other) const;

    EquipmentType _kind = EquipmentType::Decoration;
};

}
