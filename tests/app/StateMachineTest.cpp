/*
 * Follows the state machine through a string to which each state adds + and its letter on
 * entering, - and its letter on leaving.
 */
#include "app/state/StateMachine.h"

#include <gtest/gtest.h>

namespace
{

// The letter is a template argument so that each one makes a distinct type, which is what the
// machine compares.
template <char Name>
struct State : IState, IStateCallback
{
    explicit State(std::string& story) : story(story) {}

    void Enter() override { story += {'+', Name}; }
    void Exit() override { story += {'-', Name}; }

    std::string& story;
};

TEST(StateMachine, IgnoresItsOwnTypeAndRevertsOnce)
{
    std::string story;
    ::StateMachine::StateMachine machine;
    machine.ChangeState(std::make_shared<State<'a'>>(story));
    machine.ChangeState(std::make_shared<State<'b'>>(story));
    machine.ChangeState(std::make_shared<State<'b'>>(story));
    // Null is ignored, so b stays current. The first revert goes back to a and the second finds
    // nothing to return to.
    machine.ChangeState(nullptr);
    machine.RevertToPreviousState();
    machine.RevertToPreviousState();
    EXPECT_EQ(story, "+a-a+b-b+a");
}

TEST(StateMachine, TheExitCallbackMovesWithEachChange)
{
    std::string story;
    const auto a = std::make_shared<State<'a'>>(story);
    const auto b = std::make_shared<State<'b'>>(story);
    ::StateMachine::StateMachine machine;
    machine.ChangeState(a, [&] { machine.ChangeState(b, [&] { story += '!'; }); });
    a->OnStateExit();
    // The callback has already moved the machine on to b, so a second exit of a adds nothing.
    a->OnStateExit();
    b->OnStateExit();
    machine.ChangeState(nullptr, [&] { story += '?'; });
    b->OnStateExit();
    EXPECT_EQ(story, "+a-a+b!");
}

}
