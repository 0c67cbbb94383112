/*
 * Restores a shop's rent, name and sign colour at the start and handles renting it. Renting takes
 * two calls: TryToRentTheShop checks the means and opens the naming panel, then BuyAndSaveDetails
 * stores the details and takes the money. In between, Game().currentSelectedShop holds the shop
 * being named. The shop's light follows the day clock on a repeating call.
 */
#include "second_game/world/ShopScript.h"

#include "engine/core/Decimal.h"
#include "engine/core/Strings.h"
#include "engine/storage/Preferences.h"
#include "second_game/game/AdvancedGameManager.h"
#include "second_game/game/Mode.h"
#include "second_game/game/SavedKeys.h"
#include "second_game/ui/GameCanvas.h"
#include "second_game/world/DayNightManager.h"

namespace Quendal
{

namespace
{
std::string ColorToText(Color color)
{
    // Rounded to three decimals, so 0.12345 comes back as 0.123.
    return fmt::format("{0:0.###},{1:0.###},{2:0.###},{3:0.###}", Decimal(color.r), Decimal(color.g), Decimal(color.b),
                       Decimal(color.a));
}

std::optional<Color> ColorFromText(std::string_view text)
{
    std::vector<float> channels;
    for (const std::string_view part : Strings::Split(text, ','))
    {
        const auto channel = Strings::Parse<float>(part);
        if (!channel)
            return {};
        channels.push_back(*channel);
    }
    // All or nothing: a missing, extra or unreadable channel gives no colour, and OnStart then
    // keeps the default SignColor.
    if (channels.size() != 4)
        return {};
    return Color{channels[0], channels[1], channels[2], channels[3]};
}
}

void ShopScript::OnStart()
{
    // KeyFor adds ShopID to the key, so shops with different numbers keep their own details.
    isRented = Preferences::GetInt(KeyFor(Keys::IsRented)) != 0;
    ShowRented();
    if (isRented)
    {
        ShopName = Preferences::GetString(KeyFor(Keys::ShopName), DefaultName);
        if (const auto color = ColorFromText(Preferences::GetString(KeyFor(Keys::ShopSignColor))))
            SetSignColor(*color);
    }
    Text_ShopSign->SetText(isRented ? ShopName : "FOR RENT: " + Game().Priced(RentPrice));
    CallRepeating("CheckDayTime", 1, 10, [this] { CheckDayTime(); });
}

void ShopScript::CheckDayTime()
{
    // The clock may not exist; the light then stays as it is.
    if (const auto clock = DayNightManager::FindInstance())
        ShopLight->SetActive(clock->isDark);
}

void ShopScript::TryToRentTheShop()
{
    // Checks the price without taking it; nothing is spent until the name is settled.
    if (!Game().CheckAffordable(RentPrice, RentExperience))
        return;
    Game().currentSelectedShop = this;
    // The sign is taken as the name: left as it was, a rented shop would be called "FOR RENT" for good.
    Text_ShopSign->SetText(DefaultName);
    Hud().Show_Panel_ShopName();
    camera->SetActive(true);
}

void ShopScript::BuyAndSaveDetails()
{
    // The label is the source of the name, so it must hold the final text before this call.
    ShopName = Text_ShopSign->Text();
    Preferences::SetString(KeyFor(Keys::ShopName), ShopName);
    Preferences::Save();
    Preferences::SetString(KeyFor(Keys::ShopSignColor), ColorToText(SignColor));
    Preferences::Save();
    // Must be tested before isRented is set below. A shop already rented can save a new name or
    // colour without paying again.
    if (!isRented)
    {
        Game().Spend(RentPrice);
        Game().Get(CollactableType::Experience, 1);
    }
    isRented = true;
    SaveInt(KeyFor(Keys::IsRented), 1);

    ShowRented();
    camera->SetActive(false);
    Game().currentSelectedShop = nullptr;
}

void ShopScript::ShowRented()
{
    // The collider and the keys are there just while the shop is to let.
    collider->SetEnabled(!isRented);
    keys->SetActive(!isRented);
}

void ShopScript::SetSignColor(Color color)
{
    SignColor = color;
    rendererSign->OwnMaterial().SetColor("_Color", color);
}

}
