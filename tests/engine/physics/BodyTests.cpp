/*
 * Drops, pushes and carries bodies in the yard and checks where they come to rest. The fixture
 * makes crates, a walker driven by a constant force, and a bare figure of named bones for
 * ragdolls. Expected positions follow from sizes, masses and a physics step of 0.02 s, so changing
 * the step, gravity or drag rules shifts these numbers.
 */
#include "engine/Yard.h"
#include "engine/physics/CharacterCollider.h"
#include "engine/physics/Ragdoll.h"
#include "engine/scene/Frame.h"

namespace
{

class BodyTest : public YardTest
{
protected:
    RigidBody& Crate(Vec3 position) { return Block(position, Vec3(0.5f)).Add<RigidBody>(); }

    /// A capsule that is pushed along `direction` at every step, as the player is.
    RigidBody& Walker(Vec3 position, Vec3 direction)
    {
        // Callers name the point under the feet; half of the 1.8 m height lifts the capsule's
        // centre above it.
        Node& node = NewNode("Walker").SetPosition(position + Vec3(0, 0.9f, 0));
        node.Add<CapsuleCollider>(0.3f, 1.8f);
        RigidBody& body = node.Add<RigidBody>();
        // Without this the capsule would topple when pushed.
        body.freezeRotation = true;
        body.drag = 10;
        Frame::On(Phase::Simulate).Subscribe(body, [&body, direction] { body.AddForce(direction * 40.0f); });
        return body;
    }

    static Node& Figure()
    {
        Node& figure = NewNode("Figure");
        const auto bone = [](Node& parent, const std::string& name, Vec3 at) -> Node& {
            // These are world positions and not offsets from the parent, so the figure must stand
            // unscaled at the origin while it is put together.
            return parent.Child(name).SetPosition(at);
        };
        Node& hips = bone(figure, "Hips", {0, 0.78f, 0});
        Node& chest = bone(bone(hips, "Spine", {0, 0.88f, 0}), "Chest", {0, 1.02f, 0});
        bone(chest, "Head", {0, 1.23f, 0});
        for (const auto& [side, x] : {std::pair(std::string("Left"), -1.0f), std::pair(std::string("Right"), 1.0f)})
        {
            Node& arm = bone(chest, side + "UpperArm", {0.18f * x, 1.13f, 0});
            bone(bone(arm, side + "LowerArm", {0.23f * x, 0.92f, 0}), side + "Hand", {0.275f * x, 0.73f, 0});
            Node& leg = bone(hips, side + "UpperLeg", {0.082f * x, 0.74f, 0});
            bone(bone(leg, side + "LowerLeg", {0.082f * x, 0.41f, 0}), side + "Foot", {0.082f * x, 0.08f, 0});
        }
        // Scaling comes last and stretches the finished figure: the head goes from 1.23 to about
        // 1.41 m.
        return figure.SetLocalScale(1.15f);
    }
};

TEST_F(BodyTest, AStackSleepsAndFallsWhenItsSupportIsTaken)
{
    std::vector<Ref<RigidBody>> stack;
    for (int i = 0; i < 5; ++i)
        stack.emplace_back(Crate({0.02f * i, 0.3f + 0.55f * i, 0}));
    RigidBody& top = *stack.back();
    ASSERT_TRUE(RunUntil([&] { return top.IsSleeping(); }, 5));
    EXPECT_NEAR_VEC(top.node->Position(), Vec3(0.08f, 2.25f, 0), 0.03f);

    Step(5);
    // A sleeping body must not write its pose again, or whatever watches the version would see a
    // change in every frame.
    const auto version = top.node->PoseVersion();
    Step(5);
    EXPECT_EQ(top.node->PoseVersion(), version);

    // Made kinematic, the lowest crate stays in place without its collider. The sleeping crates
    // above must wake and drop by one crate, from 2.25 to 1.75 m.
    stack[0]->SetKinematic(true).node->Require<Collider>().SetEnabled(false);
    RunFor(2);
    EXPECT_NEAR(top.node->Position().y, 1.75f, 0.03f);
    stack[1]->node->Destroy();
    RunFor(2);
    EXPECT_NEAR(top.node->Position().y, 1.25f, 0.03f);
}

TEST_F(BodyTest, CollidersOfChildrenFormOneBody)
{
    Node& table = NewNode("Table").SetPosition({0, 2, 0});
    table.Add<RigidBody>();
    table.Add<BoxCollider>(Vec3(2, 0.1f, 1));
    for (const float x : {-0.9f, 0.9f})
        table.Child("Leg").SetLocalPosition({x, -0.5f, 0}).Add<BoxCollider>(Vec3(0.1f, 1, 1));
    RunFor(2);
    // The legs reach 0.5 + 0.5 = 1 m below the centre of the top, so the table stands at 1 m;
    // without them the slab lies at half its thickness.
    EXPECT_NEAR(table.Position().y, 1, 0.02f);

    table.DestroyChildren();
    RunFor(3);
    EXPECT_NEAR(table.Position().y, 0.05f, 0.02f);
}

TEST_F(BodyTest, DragIsPerSecondAndSettingThePositionTeleports)
{
    RigidBody& crate = Crate({0, 5, 0});
    crate.useGravity = false;
    crate.mass = 2;
    crate.drag = 10;
    // 20 on a mass of 2 gives 10 m/s. Drag 10 takes 10 x 0.02 = a fifth of the speed at each step,
    // which leaves the factor 0.8 used below.
    crate.AddImpulse({20, 0, 0});
    RunFor(2);
    EXPECT_NEAR_VEC(crate.node->Position(), Vec3(0.8f, 5, 0), 0.01f); // 10 m/s x 0.02 s x (0.8 + 0.8^2 + ...)

    crate.node->SetPosition({9, 9, 9});
    Step(3);
    EXPECT_NEAR_VEC(crate.node->Position(), Vec3(9), 1e-3f);
}

TEST_F(BodyTest, LayersDecideWhatIsSolidEvenWhenTheyChangeLater)
{
    constexpr Layer Ghosts = Layers::FirstFree;
    Physics::SetLayersCollide(Ghosts, Layers::Default, false);
    RigidBody& ghost = Crate({0, 0.25f, 0});
    RigidBody& picky = Crate({2, 0.25f, 0});
    // The crates come to rest first, so the changes below must reach bodies that already lie on
    // the ground.
    RunFor(3);
    ghost.node->SetLayer(Ghosts);
    picky.node->Require<Collider>().SetIgnoredLayers(LayerMask::Of({Layers::Default}));
    RunFor(1);
    EXPECT_LT(ghost.node->Position().y, -2);
    EXPECT_LT(picky.node->Position().y, -2);
}

TEST_F(BodyTest, AWalkerSlidesEvenlyAlongARowOfRacksWhileItTurns)
{
    // The boxes touch end to end and form one face at x = 0.7 with a seam at every metre, where a
    // sliding capsule could catch.
    for (int i = 0; i < 20; ++i)
        Block({1, 1, float(i)}, {0.6f, 2, 1});
    Node& walker = *Walker({0.3f, 0, 0}, Normalized(Vec3(1, 0, 1))).node;
    RunFor(1);

    // Each step adds 40 x 0.707 x 0.02 = 0.57 m/s along the row and drag keeps 0.8 of the speed,
    // so it settles at 0.8 / 0.2 = 4 times that, about 2.3 m/s.
    const float stride = 40 * std::sqrt(0.5f) * 0.02f * 4 * float(FrameSeconds);
    for (int frame = 0; frame < 300; ++frame)
    {
        const Vec3 before = walker.Position();
        // Turning the node in each frame must not cost the body its speed, as a teleport might.
        walker.SetAngles({0, float(frame), 0});
        Step();
        ASSERT_LT(glm::distance(walker.Position() - before, Vec3(0, 0, stride)), stride / 10) << frame;
    }
    EXPECT_NEAR(walker.Angles().y, 299, 0.01f);
}

TEST_F(BodyTest, AWalkerClimbsAKerb)
{
    Block({0, 0, 7}, {10, 0.3f, 10});
    Node& walker = *Walker({}, Axis::Forward).node;
    RunFor(2.5);
    EXPECT_GT(walker.Position().z, 6);
    // Half of the block is below ground, so the kerb is 0.15 m high and the capsule's centre ends
    // at 0.15 + 0.9.
    EXPECT_NEAR(walker.Position().y, 1.05f, 0.02f);
}

TEST_F(BodyTest, ACharacterClimbsStepsSlidesAlongWallsAndReportsContacts)
{
    Block({0, 0.1f, 12}, {20, 0.2f, 20});
    Node& wall = Block({1, 0.4f, 10}, {0.05f, 0.8f, 40});
    Node& node = NewNode("Character");
    node.Add<CapsuleCollider>(0.35f, 1.8f, Vec3(0, 0.9f, 0));
    auto& character = node.Add<CharacterCollider>(0.35f, 1.8f, Vec3(0, 0.9f, 0));
    int wallHits = 0;
    character.OnHit.Subscribe(node, [&](const CharacterHit& hit) { wallHits += hit.collider->node == Ref(wall); });

    for (int i = 0; i < 100; ++i)
        character.Move({0.05f, -0.03f, 0.05f});
    // The wall's face is at 0.975, and the radius of 0.35 stops the centre at 0.625. The floor is
    // 0.2 m high, and 100 moves of 0.05 make 5 m.
    EXPECT_NEAR_VEC(node.Position(), Vec3(0.625f, 0.2f, 5), 0.01f);
    EXPECT_TRUE(character.IsGrounded());
    // Twelve moves bring x to 0.6 without contact; the 13th to the 100th press against the wall,
    // which makes 88.
    EXPECT_NEAR(wallHits, 88, 1);

    // One long move must not skip over the thin wall, and its upward part lifts the character off
    // the ground.
    character.Move({5, 0.1f, 0});
    EXPECT_NEAR(node.Position().x, 0.625f, 0.01f);
    EXPECT_FALSE(character.IsGrounded());
}

TEST_F(BodyTest, ACharacterDeepInACrateIsNotPushedThroughTheWallBesideIt)
{
    Block({1, 0.4f, 0}, {0.05f, 0.8f, 40});
    Node& node = NewNode("Character").SetPosition({0.625f, 0, 0});
    auto& character = node.Add<CharacterCollider>(0.35f, 1.8f, Vec3(0, 0.9f, 0));
    // The crate covers x from 0.2 to 0.7 and so contains the character's axis; the shortest way
    // out may lead into the wall.
    Crate({0.45f, 0.9f, 0});

    for (int frame = 0; frame < 120; ++frame)
    {
        character.Move({0, -0.01f, 0});
        ASSERT_LT(node.Position().x, 1) << "past the middle of the wall, on frame " << frame;
        Step();
    }
    EXPECT_NEAR_VEC(node.Position(), Vec3(0.625f, 0, 0), 0.01f) << "where it stood, once the crate has rolled away";
}

TEST_F(BodyTest, AStruckRagdollFallsWithinItsLimitsAndComesToRest)
{
    // The blow has a fixed world direction, so turning the figure has it struck from eight sides.
    for (int yaw = 0; yaw < 360; yaw += 45)
    {
        SCOPED_TRACE(yaw);
        Node& figure = Figure();
        RigidBody& hips = BuildRagdoll(figure);
        Node& shin = figure.SetAngles({0, float(yaw), 0}).Require("LeftLowerLeg");
        const Vec3 knee = shin.LocalPosition();
        RunFor(0.2);
        // Until it is limp, the ragdoll's bodies do not show up in physics queries.
        EXPECT_FALSE(Physics::CheckSphere(hips.node->Position(), 0.1f));

        SetRagdollLimp(figure, true);
        hips.AddImpulse({0, 50, 140});
        for (int frame = 0; frame < 180; ++frame)
        {
            Step();
            // The bend about the local x axis comes from the quaternion: x = w gives 2 x atan(1) =
            // 90 degrees. The quotient is the same for a quaternion and its negative.
            const float bend = glm::degrees(2 * std::atan(shin.LocalRotation().x / shin.LocalRotation().w));
            ASSERT_GT(bend, -20);
            ASSERT_LT(bend, 120);
        }
        EXPECT_LT(glm::length(hips.Velocity()), 0.3f) << "one that fell on its side may still be rolling over";
        EXPECT_TRUE(RunUntil([&] { return hips.IsSleeping(); }, 4));
        EXPECT_NEAR(hips.node->Position().z, 3, 2);
        for (const char* bone : {"Hips", "Head", "LeftFoot", "RightHand"})
            EXPECT_NEAR(figure.Require(bone).Position().y, 0.25f, 0.27f) << bone;
        // The joint may turn but not stretch, so the shin's offset from its parent stays exactly
        // the same.
        EXPECT_EQ(shin.LocalPosition(), knee);
        figure.Destroy();
    }
}

TEST_F(BodyTest, ARagdollCanBeCarriedByItsHips)
{
    Node& figure = Figure();
    RigidBody& hips = BuildRagdoll(figure);
    SetRagdollLimp(figure, true);
    RunFor(5);

    const Vec3 anchor(1, 1.3f, 1);
    hips.useGravity = false;
    hips.drag = hips.angularDrag = 10;
    // The speed is proportional to the distance left, so the hips slow down as they near the
    // anchor.
    Frame::On(Phase::Simulate).Subscribe(figure, [&] { hips.SetVelocity((anchor - hips.node->Position()) * 10.0f); });
    RunFor(4);
    EXPECT_NEAR_VEC(hips.node->Position(), anchor, 0.15f);

    SetRagdollLimp(figure, false);
    const Vec3 head = figure.Require("Head").Position();
    RunFor(1);
    // Once no longer limp, the figure keeps the pose it was in and does not drop.
    EXPECT_EQ(figure.Require("Head").Position(), head);
}

}
