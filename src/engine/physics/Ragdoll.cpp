#include "engine/physics/Ragdoll.h"

#include "engine/physics/Collider.h"

namespace engine
{
namespace
{

constexpr float LimbAngularDrag = 2;

/// Lengths are shares of the distance from the hips to the head bone.
struct Limb
{
    const char* bone;
    const char* parent;
    /// The bone that the capsule reaches to; without one it is a ball above the bone.
    const char* end;
    float radius;
    /// How far the capsule goes on past the end bone.
    float overhang;
    float massShare;
    /// About the figure's axes: positive x tips a spine forward and swings a hanging limb back.
    Vec3 minAngles;
    Vec3 maxAngles;
};

const Limb Limbs[] = {
    {"Hips", nullptr, "Spine", 0.33f, 0, 0.26f, {}, {}},
    {"Spine", "Hips", "Head", 0.33f, 0, 0.24f, {-15, -20, -15}, {35, 20, 15}},
    {"Head", "Spine", nullptr, 0.4f, 0, 0.08f, {-25, -45, -20}, {35, 45, 20}},
    {"LeftUpperArm", "Spine", "LeftLowerArm", 0.12f, 0, 0.04f, {-110, -20, -75}, {45, 20, 0}},
    {"LeftLowerArm", "LeftUpperArm", "LeftHand", 0.12f, 0.2f, 0.03f, {-110, 0, 0}, {}},
    {"RightUpperArm", "Spine", "RightLowerArm", 0.12f, 0, 0.04f, {-110, -20, 0}, {45, 20, 75}},
    {"RightLowerArm", "RightUpperArm", "RightHand", 0.12f, 0.2f, 0.03f, {-110, 0, 0}, {}},
    {"LeftUpperLeg", "Hips", "LeftLowerLeg", 0.16f, 0, 0.09f, {-65, -15, -30}, {25, 15, 0}},
    {"LeftLowerLeg", "LeftUpperLeg", "LeftFoot", 0.16f, 0.15f, 0.05f, {}, {100, 0, 0}},
    {"RightUpperLeg", "Hips", "RightLowerLeg", 0.16f, 0, 0.09f, {-65, -15, 0}, {25, 15, 30}},
    {"RightLowerLeg", "RightUpperLeg", "RightFoot", 0.16f, 0.15f, 0.05f, {}, {100, 0, 0}},
};

}

RigidBody& BuildRagdoll(Node& figure, float mass)
{
    Node& hips = figure.Require("Hips");
    const float unit = glm::length(hips.ToLocal(figure.Require("Head").Position()));
    const auto axesIn = [&figure](const Node& bone) { return glm::conjugate(bone.Rotation()) * figure.Rotation(); };

    for (const Limb& limb : Limbs)
    {
        Node& bone = figure.Require(limb.bone);
        const float radius = limb.radius * unit;
        const Vec3 end =
            limb.end ? bone.ToLocal(figure.Require(limb.end).Position()) : axesIn(bone) * Axis::Up * (2 * radius);
        const float length = glm::length(end) + limb.overhang * unit;
        bone.Add<CapsuleCollider>(radius, length, Normalized(end) * (length / 2), end).SetEnabled(false);

        RigidBody& body = bone.Add<RigidBody>().SetKinematic(true);
        body.mass = mass * limb.massShare;
        body.angularDrag = LimbAngularDrag;
        if (!limb.parent)
            continue;
        Node& parent = figure.Require(limb.parent);
        body.joint = {parent.Get<RigidBody>(), axesIn(parent), axesIn(bone), limb.minAngles, limb.maxAngles};
    }
    return hips.Require<RigidBody>();
}

void SetRagdollLimp(Node& figure, bool isLimp)
{
    for (const Limb& limb : Limbs)
    {
        Node& bone = figure.Require(limb.bone);
        bone.Require<RigidBody>().SetKinematic(!isLimp);
        bone.Require<Collider>().SetEnabled(isLimp);
    }
}

}
