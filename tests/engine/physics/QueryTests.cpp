/*
 * Checks raycasts and overlap tests against known shapes, with distances worked out by hand. Most
 * rays share one line, Ahead, at a height of 1 m along z; NodeAhead reduces its first hit to a
 * node, or null when nothing is hit.
 */
#include "engine/Yard.h"
#include "engine/physics/RigidBody.h"

namespace
{

using QueryTest = YardTest;

const Ray Ahead{{0, 1, 0}, Axis::Forward};

Ref<Node> NodeAhead()
{
    const auto hit = Physics::Raycast(Ahead);
    return hit ? hit->node : nullptr;
}

TEST_F(QueryTest, RaysSeeEveryChangeAtOnce)
{
    // With time at a standstill no physics step can carry the changes over, so each query itself
    // must see the latest poses and flags.
    Time::SetScale(0);
    Node& parent = NewNode("Parent");
    parent.Add<RigidBody>();
    Node& child = parent.Child("Child").SetPosition({0, 1, 5});
    BoxCollider& collider = child.Add<BoxCollider>();
    EXPECT_EQ(NodeAhead(), Ref(child));

    parent.SetPosition({3, 0, 0});
    EXPECT_FALSE(NodeAhead());
    // The child's box becomes 7 m wide around x = 3 and reaches from -0.5 to 6.5, so it crosses
    // the ray again.
    parent.SetLocalScale({7, 1, 1});
    EXPECT_EQ(NodeAhead(), Ref(child));
    collider.SetEnabled(false);
    EXPECT_FALSE(NodeAhead());
    parent.SetPosition({0, 0, 2});
    collider.SetEnabled(true);
    // The child is now at z = 5 + 2 = 7, and its front face is half a metre nearer.
    EXPECT_FLOAT_EQ(Physics::Raycast(Ahead).value().distance, 6.5f);
    child.SetLayer(Layers::IgnoreRays);
    EXPECT_FALSE(NodeAhead());
    child.SetLayer(Layers::Default).Destroy();
    Step();
    EXPECT_FALSE(NodeAhead());
}

TEST_F(QueryTest, RaysHitEachShapeNearestFirstAndSkipWhatTheyStartIn)
{
    // The ray starts inside this block, so it is missing from the three hits below.
    Block({0, 1, 0}, Vec3(1));
    Block({0.2f, 1, 9}, Vec3(2)).SetAngles({0, 45, 0});
    NewNode("Ball").SetPosition({0, 1, 3}).Add<SphereCollider>(0.5f).SetTrigger(true);
    NewNode("Post").SetPosition({0, 0.5f, 6}).Add<CapsuleCollider>(0.25f, 2);

    const auto hits = Physics::RaycastAll(Ahead);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_NEAR(hits[0].distance, 2.5f, 1e-4);
    EXPECT_NEAR(hits[1].distance, 5.75f, 1e-4);
    // Turned by 45 degrees, the block points a corner at the ray from x = 0.2. At x = 0 the face
    // lies 0.2 m further back: 9 - 1.414 + 0.2.
    EXPECT_NEAR(hits[2].distance, 9.2f - std::sqrt(2.0f), 1e-4);
    EXPECT_NEAR_VEC(hits[2].normal, Normalized(Vec3(-1, 0, -1)), 1e-4);
    EXPECT_NEAR(Physics::Raycast({{0, 5, 6}, Axis::Down}).value().point.y, 1.5f, 1e-4);

    EXPECT_EQ(Physics::Raycast(Ahead, 9, LayerMask::All(), Physics::Triggers::Ignore).value().node->name, "Post");
    EXPECT_FALSE(Physics::Raycast(Ahead, 2.4f));
    EXPECT_TRUE(Physics::Raycast({{9, -1e-5f, 9}, Axis::Down})) << "from feet on the ground";
    EXPECT_FALSE(Physics::Raycast({Ahead.origin, Vec3(0)}));
}

TEST_F(QueryTest, OverlapsFollowTheTrueShape)
{
    // The turned plank runs through (1, -1) and not (1, 1), although an upright box drawn around
    // it would contain both points.
    Block({0, 3, 0}, {4, 1, 0.2f}).SetAngles({0, 45, 0});
    for (const auto& [center, expected] : {std::pair(Vec3(1, 3, -1), 1u), std::pair(Vec3(1, 3, 1), 0u)})
    {
        EXPECT_EQ(Physics::OverlapSphere(center, 0.3f).size(), expected);
        EXPECT_EQ(Physics::OverlapBox(center, Vec3(0.6f)).size(), expected);
    }
    EXPECT_TRUE(Physics::OverlapBox({9, 0.5f, 9}, Vec3(1)).empty()) << "standing on the ground is no overlap";
    EXPECT_TRUE(Physics::CheckSphere({9, 0.14f, 9}, 0.5f));
    EXPECT_FALSE(Physics::CheckSphere({9, 0.14f, 9}, 0.5f, LayerMask::Of({Layers::FirstFree})));
}

}
