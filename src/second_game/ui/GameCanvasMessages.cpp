/*
 * Writes the player's values, hints and notices to the overlay. The hint under the crosshair is
 * one label shared by several methods, so the latest text wins and an empty one hides it with its
 * backing. The notice panel is separate and has a timer of its own.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Decimal.h"
#include "engine/input/Key.h"
#include "engine/tasks/Timers.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/text/Label.h"
#include "second_game/game/AdvancedGameManager.h"
#include "second_game/player/HeroPlayerScript.h"
#include "second_game/player/items/ItemScript.h"
#include "second_game/player/items/ItemType.h"
#include "second_game/ui/GameCanvas.h"

namespace Quendal
{

void GameCanvas::UpdateStatus()
{
    // The values are refreshed first, so that the labels do not show old ones.
    Game().UpdatePlayerValues();
    Text_Money->SetText(std::to_string(Game().playerValues.Money));
    Text_Experience->SetText(std::to_string(Game().playerValues.Experience));
}

void GameCanvas::Show_SpendGet(int amount)
{
    // Zero neither changes the text nor opens the panel, but a panel that is already open flashes
    // again.
    if (amount != 0)
    {
        // The format forces a sign: 50 becomes "+50" and -20 stays "-20".
        Text_SpendGetNotification->SetText(fmt::format("{0:+}", amount));
        Text_SpendGetNotification->color = amount > 0 ? Colors::Green : Colors::Red;
        Panel_SpendGetNotification->SetActive(true);
    }
    if (Panel_SpendGetNotification->IsActive())
        Panel_SpendGetNotification->Require<ClipPlayer>().PlayForwards("Flash");
}

void GameCanvas::UpdateHealth()
{
    Image_Health->SetFillAmount(Hero().Health / Hero().TotalHealth);
}

void GameCanvas::UpdateStamina()
{
    Image_Stamina->SetFillAmount(Hero().Stamina / Hero().TotalStamina);
}

void GameCanvas::Show_Warning(const ItemScript& item, std::string_view message)
{
    std::string hint = item.Name + "\n";
    // The verb goes on a second line, with the key in brackets before it, as in "(E) "; touch
    // screens get the verb alone.
    if (item.interactionType != InteractionType::None)
        hint += (Game().IsMobile() ? "" : "(" + KeyName(Game().InteractingKey) + ") ") + NameOf(item.interactionType);
    Show_WarningShort(message.empty() ? hint : message);
    // The cash register gets its hint but does not bring up the touch button.
    if (Game().IsMobile() && item.itemType != ItemType::CashRegister)
        Button_Interact->SetActive(true);
}

void GameCanvas::Hide_Warning()
{
    Show_WarningShort("");
    // While a box is carried, the text goes but the touch button stays.
    if (!Game().IsMobile() || Hero().isHoldingBox)
        return;
    Button_Interact->SetActive(false);
    Hero().PointerUp();
}

void GameCanvas::Show_WarningShort(std::string_view message)
{
    Text_Info->SetText(message);
    Text_Info->node->Parent()->SetActive(!message.empty()); // Its backing.
}

// The text is taken by value because the routine still needs it after the first wait, when the
// caller's string may be gone.
Routine GameCanvas::ShowHint(std::string text)
{
    co_await Seconds(0.25);
    Show_WarningShort(text);
    co_await Seconds(3);
    // Clears whatever hint stands there by now, even one that another call has set.
    Hide_Warning();
}

void GameCanvas::ShowWarningPanel(std::string_view text, bool isPositive)
{
    Panel_WarningPanel->SetActive(true);
    Panel_WarningPanel->Require<ClipPlayer>().PlayForwards("Appear");
    Panel_WarningPanel->GetInTree<Label>()->SetText(text);
    Panel_WarningPanel->Require<Image>().color = isPositive ? color_positive : color_negative;

    // Without the stop, a notice shown 1.5 seconds after another would vanish after half a second,
    // when the older timer ran out.
    _warningTimer.Stop();
    _warningTimer = After(this, 2, [this] { Hide_Warning_Not(); });
}

void GameCanvas::Hide_Warning_Not()
{
    Panel_WarningPanel->GetInTree<Label>()->SetText("");
    Panel_WarningPanel->SetActive(false);
}

void GameCanvas::Show_GrabbingHint()
{
    Text_GrabHint->SetText(Game().IsMobile() ? "GRAB" : KeyName(Game().GrabbingKey) + " TO GRAB");
    Text_GrabHint->node->Parent()->SetActive(true);
}

void GameCanvas::Hide_GrabbingHint()
{
    Text_GrabHint->node->Parent()->SetActive(false);
}

Routine GameCanvas::Show_Blood_Effect()
{
    Image_Sprite_Blood->node->SetActive(true).Require<ClipPlayer>().PlayForwards("BloodEffect");
    // The picture goes after one second, whether or not its clip has ended.
    co_await Seconds(1);
    Image_Sprite_Blood->node->SetActive(false);
}

void GameCanvas::Blink()
{
    image_Blinking->node->Require<ClipPlayer>().PlayForwards("Blink");
}

void GameCanvas::CloseEyes()
{
    // Uses the same image and player as Blink, with another clip.
    image_Blinking->node->Require<ClipPlayer>().PlayForwards("GotoSleep");
}

}
