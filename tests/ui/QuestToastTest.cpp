/*
 * Queues several quest toasts at once and follows each through its fade in, its text, bar and
 * glow, and its fade out, in the order they were asked for.
 */
#include "scenes/hud/QuestToast.h"
#include "GameTest.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/text/Label.h"
#include "ui/quests/QuestProgressNotification.h"

using QuestToastTest = GameTest;

TEST_F(QuestToastTest, ShowsEachToastInTurnAndGlowsOnlyOnceAQuestIsDone)
{
    BootServices();
    NewNode("Hud").Build(hud::AddQuestToast);
    auto& toast = Find<QuestProgressNotification>();
    toast.ShowNotification("Partly", 3, 5);
    toast.ShowNotification("Done", 5, 5);
    toast.ShowNotification("Nothing asked", 0, 0);

    // The ASSERTs leave only this lambda, so a toast that fails to appear does not stop the checks
    // of the next ones.
    const auto expectInTurn = [&](const char* title, const char* count, float fill, bool glows) {
        ASSERT_TRUE(RunUntil([&] { return toast.canvasGroup->alpha == 1; }, 1));
        RunFor(6);
        EXPECT_EQ(toast.questTitleText->Text(), title);
        EXPECT_EQ(toast.progressText->Text(), count);
        EXPECT_FLOAT_EQ(toast.progressFillImage->FillAmount(), fill);
        EXPECT_EQ(toast.notificationHighlight->_uiEffect->IsEnabled(), glows);
        ASSERT_TRUE(RunUntil([&] { return toast.canvasGroup->alpha == 0; }, 3));
    };
    expectInTurn("Partly", "3/5", 0.6f, false);
    expectInTurn("Done", "5/5", 1, true);
    // Zero of zero counts as done: a full bar, and no division by zero.
    expectInTurn("Nothing asked", "0/0", 1, true);

    RunFor(2);
    EXPECT_EQ(toast.canvasGroup->alpha, 0);
    toast.ShowNotification("Later", 1, 10);
    // The glow stays once lit: 3/5 had none before the finished quest, 1/10 has it afterwards.
    expectInTurn("Later", "1/10", 0.1f, true);
}
