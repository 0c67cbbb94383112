/*
 * Follows the button that ends the day: it may show only once the day has finished and nobody is
 * queueing, and it has to stay hidden when a new day begins.
 */
#include "characters/TradeTest.h"
#include "economy/day/DaysAndTimeModule.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Label.h"
#include "ui/hud/DayNightSubscriber.h"

/// The button that ends the day, with customers coming and going round the change of day.
class EndDayButton : public TradeTest
{
protected:
    static bool Shown() { return Find<DayNightSubscriber>().endDayButton->node->IsActive(); }
    static void Press(std::string_view shownName) { Scenes::FindNode(shownName)->Require<Button>().OnClick(); }
    static bool RunToTheDaysEnd()
    {
        // DayFinished turns true by itself as time runs; the limit of 170 seconds only keeps a
        // failing test from running on.
        return RunUntil([] { return Service<DaysAndTimeModule>().DayFinished.Value(); }, 170);
    }
};

TEST_F(EndDayButton, ANewDayHidesItThoughACustomerQueues)
{
    AddRack(3);
    ASSERT_TRUE(RunToTheDaysEnd());
    EXPECT_TRUE(Shown());

    SendCustomer(1);
    ASSERT_TRUE(RunUntil([] { return Queue().HaveNpcInQueue(); }, 60));
    Press("HUD/EndDay");
    Press("DayEnd/Next");
    RunFor(1.2);
    ASSERT_EQ(Find<DayNightSubscriber>().dayText->Text(), "2");
    EXPECT_FALSE(Shown()) << "its window could not start another day";

    // The queue empties during the second day, which must not bring the button back before that
    // day has finished too.
    Sell();
    ASSERT_TRUE(RunUntil([] { return !Queue().HaveNpcInQueue(); }, 10));
    EXPECT_FALSE(Shown());
    ASSERT_TRUE(RunToTheDaysEnd());
    EXPECT_TRUE(Shown());
}

TEST_F(EndDayButton, WaitsForTheLastQueuedCustomer)
{
    AddRack(3);
    SendCustomer(1);
    ASSERT_TRUE(RunUntil([] { return Queue().HaveNpcInQueue(); }, 60));
    ASSERT_TRUE(RunToTheDaysEnd());
    // The day is over, but the customer still in the queue holds the button back until the sale is
    // done.
    EXPECT_FALSE(Shown());
    Sell();
    ASSERT_TRUE(RunUntil([] { return !Queue().HaveNpcInQueue(); }, 10));
    EXPECT_TRUE(Shown());
}
