/*
 * Sends a lone character about the store through its motion controller and checks what each
 * walking order promises: when callbacks run, how long a stopping distance lasts and what happens
 * with the agent off. A new order replaces the one before it, which most of these cases build on.
 */
#include "characters/TradeTest.h"
#include "characters/avatars/CharacterAvatar.h"
#include "characters/framework/NPCController.h"
#include "characters/motion/NavMeshAgentController.h"
#include "engine/animation/Animator.h"
#include "scenes/people/CharacterTemplates.h"

namespace
{

/// A character in the store that nobody but the test sends anywhere.
class Motion : public TradeTest
{
protected:
    void SetUp() override
    {
        TradeTest::SetUp();
        _walker = InstantiateCharacter(CharacterTemplate(AvatarType::Regular), NewNode("Walkers"), "Walker", Here);
        Step();
    }

    NavMeshAgentController& Controller() const { return _walker->NavMeshAgentController(); }
    Animator& Body() const { return _walker->CharacterAvatar().Animator(); }

    static constexpr Vec3 Here{-2, 0, 5}, There{2, 0, 5};

private:
    Ref<NPCStateMachine> _walker;
};

TEST_F(Motion, ArrivalIsToldOnceAndOnlyToTheLatestWalk)
{
    int here = 0, first = 0, second = 0;
    Controller().MoveTo(Controller().node->Position(), {}, [&here] { ++here; });
    RunFor(0.5);
    EXPECT_EQ(here, 1) << "where it stands, at once and once";

    int arriving = 0;
    Controller().MoveTo(There, [&arriving] { ++arriving; }, [&first] { ++first; });
    // No step has run since the order, so the callback must have been called from within MoveTo.
    EXPECT_EQ(arriving, 1) << "the arriving callback comes at once";
    RunFor(0.5);
    // Given half a second into the walk, this cancels the first order, whose arrival must then
    // never be told.
    Controller().MoveTo(Here, {}, [&second] { ++second; });
    RunFor(15);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(here, 1);
}

TEST_F(Motion, AStoppingDistanceHoldsForOneWalk)
{
    const float usual = Controller().Agent->stoppingDistance;
    Controller().MoveTo(There, {}, {}, 1.25f);
    EXPECT_EQ(Controller().Agent->stoppingDistance, 1.25f);
    Controller().MoveTo(Here);
    EXPECT_EQ(Controller().Agent->stoppingDistance, usual);
}

TEST_F(Motion, WithItsAgentOffItStandsForTheAnimator)
{
    Controller().MoveTo(There);
    RunFor(0.5);
    // Set by hand, so that a 0 read after a step can only have been written by the controller.
    Body().SetFloat("Speed", 1);
    Controller().DisableAgent();
    for (int frame = 0; frame < 3; ++frame)
    {
        Step();
        EXPECT_EQ(Body().GetFloat("Speed"), 0);
    }
    Controller().MoveTo(There);
    Step();
    EXPECT_TRUE(WasLogged("Agent is disabled"));
    expectedUncaught = 1;
}

}
