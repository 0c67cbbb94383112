/*
 * Sets up pausing on one node, which carries the time scale, the console commands and GamePause,
 * with the dialog as a hidden child.
 */
#include "scenes/bootstrap/PauseView.h"

#include "app/pause/ConsoleCommands.h"
#include "app/pause/GamePause.h"
#include "app/pause/TimeScaleController.h"
#include "scenes/kit/GameKit.h"

GamePause& BuildPause(Node& root)
{
    Node& node = root.Child("Pause");
    node.Add<TimeScaleController>();
    node.Add<ConsoleCommands>();
    auto& pause = node.Add<GamePause>();
    pause.pauseAction.keys = {Key::Escape, Key::P};

    const auto screen = kit::Overlay(node, gamekit::Order::Pause).Named("PauseScreen").Hidden();
    const auto dialog =
        gamekit::Dialog(screen, {.title = "Pause/Title", .icon = "pause", .width = 460, .hasClose = false});
    // The dialog has no close button, so it is left through this toggle.
    gamekit::PrimaryButton(dialog.body, "Pause/Resume", "play_arrow").OnClick(&pause, &GamePause::ChangeStatePauseGame);
    pause.pauseUi = screen.node;
    return pause;
}
