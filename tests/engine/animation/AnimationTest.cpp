/*
 * Plays the clips of a real model and checks the result on its bones, not just in the animator's
 * state. The fixture builds a person with a layer for the whole body and one for the left arm, and
 * the tests steer them through parameters, triggers and flags. The last test covers ClipPlayer,
 * which only reports a time to a callback.
 */
#include "engine/EngineTest.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/AddModel.h"

namespace
{

struct AnimationTest : EngineTest
{
    AnimationTest()
    {
        const AnimatorLayer body{.states = {{.name = "Move", .gaits = {{"Idle", 0}, {"Walk", 1.3f}, {"Jog", 2.4f}}},
                                            {.name = "PickUp", .onTrigger = "PickUp"}},
                                 .speedParameters = {"Speed"}};
        // Second in the list, so it is layer 1 for SetLayerWeight. Naming the upper arm takes in
        // the hand below it.
        const AnimatorLayer arm{.states = {{.name = "HoldingOnHand", .whileFlag = "Holding"}},
                                .bones = {"LeftUpperArm"}};
        AddModel(person, "models/people/regular1.glb");
        animator = person.Add<Animator>("models/people/clips.glb", std::vector{body, arm});
    }

    Node& person = NewNode("Person");
    Ref<Animator> animator;
};

TEST_F(AnimationTest, ThePlantedFootStaysPutAtAnyWalkingSpeed)
{
    // 1.3 and 2.4 are the speeds of the gaits themselves, 1.8 falls between them, and 2.8 is above
    // the fastest.
    for (const float speed : {1.3f, 1.8f, 2.4f, 2.8f})
    {
        animator->SetFloat("Speed", speed);
        RunFor(1);
        const Node& foot = animator->Bone("LeftFoot");
        std::vector<std::pair<float, float>> heightsAndSlips;
        for (int frame = 0; frame < 120; ++frame)
        {
            const float before = foot.Position().z;
            // The person moves as far as the speed asks in one frame, so a planted foot must swing
            // back by the same distance to stay in place.
            person.SetPosition(person.Position() + Axis::Forward * (speed / 60));
            Step();
            // Times 60 turns the slip of one frame into metres a second.
            heightsAndSlips.emplace_back(foot.Position().y, std::abs(foot.Position().z - before) * 60);
        }
        // Pairs sort by height first, so the 12 lowest of the 120 frames are those with the foot
        // on the ground. Their mean slip must stay below a tenth of the speed, 0.13 at 1.3 m/s.
        std::ranges::sort(heightsAndSlips);
        constexpr int LowestFrames = 12;
        float slip = 0;
        for (int i = 0; i < LowestFrames; ++i)
            slip += heightsAndSlips[i].second / LowestFrames;
        EXPECT_LT(slip, 0.1f * speed) << "at " << speed << " m/s";
    }
}

TEST_F(AnimationTest, AMissingBoneIsLoggedAndTheOtherLayersPlayOn)
{
    const AnimatorLayer tail{.states = {{.name = "Idle"}}, .bones = {"Tail"}}, body{.states = {{.name = "Walk"}}};
    Node& other = AddModel(NewNode("Other"), "models/people/regular1.glb");
    // Read before the animator is added, while the model still stands in its rest pose.
    const Vec3 atRest = other.Require("LeftFoot").Position();
    other.Add<Animator>("models/people/clips.glb", std::vector{tail, body});
    Step(5);
    EXPECT_TRUE(WasLogged("Tail"));
    EXPECT_GT(glm::distance(other.Require("LeftFoot").Position(), atRest), 0.05f);
}

TEST_F(AnimationTest, ATriggerPlaysOnceAndAFlagMovesOnlyItsBones)
{
    animator->SetTrigger("PickUp");
    RunFor(0.9);
    EXPECT_EQ(animator->CurrentState(), "PickUp");
    // Half way after 0.9 seconds means a clip of about 1.8, so another 1.5 seconds run past its
    // end.
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 0.02f);
    RunFor(1.5);
    EXPECT_EQ(animator->CurrentState(), "Move");

    const Node &left = animator->Bone("LeftHand"), &right = animator->Bone("RightHand");
    const Vec3 leftAtRest = left.Position(), rightAtRest = right.Position();
    animator->SetBool("Holding", true);
    RunFor(0.5);
    EXPECT_GT(left.Position().z, leftAtRest.z + 0.15f);
    EXPECT_NEAR_VEC(right.Position(), rightAtRest, 0.05f);
    // The flag is still set, so only the weight can bring the arm back.
    animator->SetLayerWeight(1, 0);
    Step();
    EXPECT_NEAR_VEC(left.Position(), leftAtRest, 0.05f);
}

TEST_F(AnimationTest, AClipPlaysForwardsAndBackToItsEnds)
{
    float shown = -1;
    ClipPlayer& player = NewNode("Door").Add<ClipPlayer>().AddClip({"Open", 1, [&](float time) { shown = time; }});
    player.Play("Open");
    RunFor(1.1);
    // The time shown last has to be the end itself, not the last frame short of it.
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(player.IsPlaying());

    player["Open"].time = 1;
    // From 1 back to 0 at double speed takes half a second, within the 0.6 run below.
    player["Open"].speed = -2;
    player.Play("Open");
    RunFor(0.6);
    EXPECT_EQ(shown, 0);
    EXPECT_THROW(player.Play("Slam"), InvalidOperation);
}

}
