/*
 * Registers a command whose callback records its argument, then checks that only its name with
 * exactly one real number reaches it, spaces aside, and only until the owner is cleared.
 */
#include "engine/render/debug/Console.h"
#include "engine/EngineTest.h"

namespace
{

using ConsoleTest = EngineTest;

TEST_F(ConsoleTest, RunsACommandOnlyWithANumberAndALivingOwner)
{
    Scope owner;
    std::vector<float> calls;
    Console::AddCommand(owner, "Speed", "sets the speed", [&](float speed) { calls.push_back(speed); });

    EXPECT_TRUE(Console::Execute("  Speed  2.5 "));
    for (const char* line : {"", "Speed", "Speed fast", "Speed 2 3", "Speed nan", "Haste 2"})
        EXPECT_FALSE(Console::Execute(line)) << line;
    owner.Clear();
    EXPECT_FALSE(Console::Execute("Speed 1"));
    EXPECT_EQ(calls, std::vector{2.5f});
}

}
