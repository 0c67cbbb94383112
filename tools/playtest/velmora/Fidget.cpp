/*
 * Presses buttons and keys at random and checks that the player can get back to free control each
 * time. It first sets up a shop with one stocked rack, then plays forty rounds: one of five
 * openings, a burst of random presses, and a tidy-up with the check. The tidy-up also restores
 * what the next opening relies on, such as a rack that stands on the floor.
 */
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/widgets/controls/Button.h"
#include "floor/checkout/BoxOfficeMiniGame.h"
#include "floor/racks/InteractablePriceUI.h"
#include "floor/racks/InteractableStash.h"
#include "floor/racks/RackGroup.h"
#include "playtest/harness/Hands.h"
#include "playtest/harness/Scenario.h"
#include "playtest/velmora/Entrance.h"
#include "playtest/velmora/Shopkeeper.h"
#include "playtest/velmora/WindowChores.h"

namespace playtest::velmora
{
namespace
{

constexpr const char* Cereal = "product25";

/// Anything but what ends the run, or takes away the rack that later rounds need.
void PressSomething(Playtest& test)
{
    constexpr std::array Keys{Key::E, Key::F, Key::G, Key::Q, Key::B, Key::Z, Key::Space, Key::Escape};
    // The list must not be empty: Below gets its size as the upper bound, and the result is used
    // as an index.
    const auto pick = [&](const auto& list) { return list[test.random.Below(0, int(list.size()))]; };
    auto buttons = Scenes::FindAll<Button>();
    std::erase_if(buttons, [](const Ref<Button>& button) {
        const std::string& name = button->node->name;
        return name == "Settings/Logout" || name == "Settings/Quit" || name == "SellButton" || name == "Shop/Buy" ||
               !button->IsUsable() || !Hands::IsInReach(*button->widget);
    });
    // About one press in three is a key, and so is each one while no button can be tapped.
    if (buttons.empty() || test.random.Below(0, 3) == 0)
        Hands(test).Press(pick(Keys));
    else
        Hands(test).Tap(pick(buttons)->widget->ScreenRect().Center());
    // Mostly at once, while things still move; now and then for as long as an ad lasts.
    test.Wait(pick(std::array{0.0, 0.0, 0.05, 0.15, 0.4, 0.4, 7.0}));
}

void PlayFidget(Playtest& test)
{
    Launch(test);
    EnterOffline(test);
    Shopkeeper bot(test);
    bot.Order(Cereal);
    const Ref<RackGroup> rack = bot.BuyRack("rackShelvingSmall");
    bot.Stock(Cereal);

    const std::vector<std::function<void()>> openings{
        [&] { bot.Use(bot.ShelfHolding(Cereal)->interactablePriceUI->node); },
        [&] { bot.Lift(rack); },
        [&] { bot.OpenShop(); },
        [&] { bot.Use(Scenes::FindFirst<BoxOfficeMiniGame>()->node); },
        [&] { TapNamed(test, "OffersButton"); },
    };
    for (std::size_t round = 0; round < 40; ++round)
    {
        // The openings take turns, so in forty rounds each comes up eight times.
        openings[round % openings.size()]();
        for (int presses = test.random.Below(1, 30); presses > 0; --presses)
            PressSomething(test);
        // Windows go first, then a lifted rack is put down, then anything still held is dropped;
        // only then are the hands free for the check.
        LeaveEverything(test);
        bot.PlaceRack();
        if (bot.Held())
            bot.Drop();
        ExpectFreeControl(test);
    }
    // The one window without a close button: the player stays.
    OpenWindow(test, "SettingsButton", "UISettingState");
    OpenWindow(test, "Settings/Quit", "UIQuitHudState");
    LeaveEverything(test);
    ExpectFreeControl(test);
    ReportProgress(test);
}

const Scenario fidget("fidget", "Presses buttons and keys at random, and always finds the way back to the controls",
                      PlayFidget);

}
}
