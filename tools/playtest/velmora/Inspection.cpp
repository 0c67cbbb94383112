/*
 * Checks texts and windows as they stand on the screen, and leads the game through its windows to
 * do so. Inspect judges one screen, TakeOffer sees an ad through to its end, and
 * InspectEveryWindow calls both along a fixed route. The route closes each window before it goes
 * on to the next part, but it is not free of traces: it pays for a cart and takes offers on the
 * way.
 */
#include "playtest/velmora/Inspection.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Label.h"
#include "floor/racks/InteractablePriceUI.h"
#include "floor/racks/InteractableStash.h"
#include "floor/racks/RackGroup.h"
#include "playtest/harness/Hands.h"
#include "playtest/velmora/Entrance.h"
#include "playtest/velmora/Shopkeeper.h"
#include "playtest/velmora/WindowChores.h"
#include "ui/offers/AdsDonateTemplate.h"

namespace playtest::velmora
{

/// Whatever is on the screen, and what the HUD's lists have scrolled out of view.
static std::vector<Ref<Label>> LabelsToRead()
{
    std::vector<Ref<Label>> labels = Widgets::VisibleLabels();
    // Without a HUD only the visible labels are read. A HUD label in view can be listed twice,
    // which merely repeats its check.
    if (const auto hud = Scenes::Find("HUD"))
        std::ranges::copy(hud->Root().GetAllInTree<Label>(), std::back_inserter(labels));
    return labels;
}

void Inspect(Playtest& test, std::string_view name, bool keepsShot)
{
    constexpr float SmallestReadable = 13;
    if (keepsShot)
        test.Shot(name);
    for (const Ref<Label>& label : LabelsToRead())
        if (!label->Text().empty())
            test.Expect(!label->Overflows() && label->FittedSize() >= SmallestReadable &&
                            !label->Text().starts_with("ERROR"),
                        "\"{}\" fits in {} (size {})", label->Text(), name, label->FittedSize());
    if (const Ref<Node> frame = Scenes::FindNode("Frame"))
    {
        const Rect rect = frame->Require<Widget>().ScreenRect();
        // Holds only if clamping changes nothing: a left edge at -4 would be raised to 0, and no
        // longer match.
        test.Expect(rect.min == glm::max(rect.min, Vec2(0)) && rect.max == glm::min(rect.max, Screen::Size()),
                    "{} fits the screen", name);
    }
}

void TakeOffer(Playtest& test, int index, bool keepsShot)
{
    const Ref<Button> button = Scenes::FindAll<AdsDonateTemplate>().at(index)->selectButton;
    test.Wait(1); // The next ad loads.
    Hands(test).Tap(*button->widget);
    test.Until("the ad is shown", [] { return bool(Scenes::FindNode("AdCard")); });
    // The card stays until it is closed, so its ring going inactive marks the end of the ad.
    test.Until("the ad is over", [] { return !Scenes::FindNode("AdCard")->Require("Ring").IsActive(); }, 60);
    Inspect(test, "ad", keepsShot);
    TapNamed(test, "CloseAd");
    test.Wait(0.4);
}

void InspectEveryWindow(Playtest& test, const std::string& productId, bool keepsShots)
{
    const auto inspect = [&](std::string_view name) { Inspect(test, name, keepsShots); };
    Shopkeeper bot(test);
    const Ref<InteractableStash> shelf = bot.ShelfHolding(productId);
    bot.Use(shelf->interactablePriceUI->node);
    test.Wait(0.4);
    inspect("price");
    CloseWindow(test);
    bot.Lift(shelf->Rack());
    inspect("move");
    // The rack is set down again, so that the shop is opened with free hands.
    bot.PlaceRack();

    OpenWindow(test, "ShopButton", "UIShopState");
    inspect("shop-home");
    for (const char* page : {"Shop", "Licenses", "Style"})
    {
        OpenShopPage(test, page);
        inspect(page);
    }
    AddToCart(test, productId);
    TapNamed(test, "Shop/Racks");
    inspect("racks");
    PayForCart(test);
    CloseWindow(test);
    test.Wait(0.3);
    inspect("hud");
    // The last of these needs closing time, which the caller has to wait for.
    for (const auto& [button, state] : {std::pair{"QuestsButton", "UIDailyQuestState"},
                                        {"OffersButton", "UIDonateState"},
                                        {"HUD/EndDay", "UIEndDayResultState"}})
    {
        OpenWindow(test, button, state);
        inspect(state);
        CloseWindow(test);
    }
    OpenWindow(test, "OffersButton", "UIDonateState");
    // Experience adds up until the level-up window appears, however many ads that takes. Only the
    // first ad is photographed, and none is watched if a pop-up is up already.
    for (int taken = 0; !IsPopUpShown(); ++taken)
        TakeOffer(test, CrashCourse, keepsShots && taken == 0);
    test.Wait(2);
    inspect("level-up");
    DismissPopUps(test);
    CloseWindow(test);

    OpenWindow(test, "SettingsButton", "UISettingState");
    inspect("settings");
    OpenWindow(test, "Settings/Quit", "UIQuitHudState");
    inspect("quit");
    // Staying leads back to the settings, which still have to be closed.
    OpenWindow(test, "Quit/Stay", "UISettingState");
    CloseWindow(test);
}

}
