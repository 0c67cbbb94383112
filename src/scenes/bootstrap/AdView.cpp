/*
 * Builds the full-screen ad card and runs it. BuildAdCard lays out the widgets, wires them into an
 * AdCard and registers that as the screen of the on-device ad service. Present holds the game,
 * counts down and finishes only after Close has set the flag that both share.
 */
#include "scenes/bootstrap/AdView.h"

#include "app/pause/GamePause.h"
#include "app/pause/TimeScaleController.h"
#include "online/on_device/DeviceServices.h"
#include "scenes/bootstrap/Branding.h"

namespace
{

/// Counts an ad down while the game stands still, until the player closes it.
class AdCard : public Behaviour, public online::IAdScreen
{
public:
    // Returns true only if the countdown ran out. For an ad of 5 seconds closed after 3, left is
    // still about 2 and the result is false; closed after the fifth second, left is 0 or less and
    // the result is true.
    Task<bool> Present(float seconds, bool isRewarded) override
    {
        HoldGame(true);
        node->SetActive(true);
        hint->SetFullKey(isRewarded ? "Ad/WatchToTheEnd" : "Ad/BackSoon");
        // The flag is still true from the previous closing, and would end the new countdown at
        // once.
        _isClosed = false;

        float left = seconds;
        // Counted in real time, since HoldGame has just stopped the game's own.
        for (; left > 0 && !_isClosed; left -= Time::RealDelta())
        {
            ShowCountdown(left, seconds);
            co_await NextFrame();
        }
        ShowCountdown(0, seconds);
        hint->SetFullKey(isRewarded ? "Ad/Earned" : "Ad/Over");
        // Passes straight through after an early close; otherwise the finished card stays up until
        // the player closes it.
        co_await WaitUntil([this] { return _isClosed; });

        node->SetActive(false);
        HoldGame(false);
        co_return left <= 0;
    }

    void Close() { _isClosed = true; }

    Ref<GamePause> pause;
    kit::BarPart countdown;
    Ref<LocalizationText> hint;

private:
    void ShowCountdown(float left, float seconds)
    {
        countdown.node->SetActive(left > 0);
        countdown.filler->SetFillAmount(left / seconds);
        // Rounded up, so 4.2 seconds left reads 5, and 0 appears only when the time is over.
        countdown.label->SetText(std::to_string(int(std::ceil(left))));
    }

    // Switches GamePause off for the length of the ad. If a pause is already in force, the time
    // scale is left alone both here and on release, so the end of an ad does not set a paused game
    // running.
    void HoldGame(bool hold)
    {
        pause->SetEnabled(!hold);
        if (!GamePause::Pause())
            (*TimeScaleController::Singleton)->SetPauseTime(hold);
    }

    bool _isClosed = false;
};

}

void BuildAdCard(Node& root, GamePause& pause)
{
    const auto screen = kit::Overlay(root, gamekit::Order::Ad).Named("AdCard").Hidden();
    auto& card = screen.node->Add<AdCard>();
    card.pause = pause;
    online::OnDevice().ads.screen = card;
    BrandBackdrop(screen);

    const auto column = kit::Column(screen, {.gap = 26}).At(Anchor::Center, {0, -20}).Width(860);
    Logo(column, 84, Palette::White);
    gamekit::Text(column, "Ad/Slogan", TextStyles::Display.Sized(48).Colored(Palette::Lemon));
    ProductParade(column, 132).Height(180);

    gamekit::Localize(kit::Chip(screen, "campaign", {}, Palette::Cream).At(Anchor::TopLeft, {28, 130}).label,
                      "Ad/Label");
    const auto corner = kit::Row(screen, {.gap = 16}).At(Anchor::TopRight, {28, 116});
    card.countdown = kit::ProgressRing(corner, 1, Palette::Lemon);
    gamekit::IconButton(corner, "close", Palette::Tomato).Named("CloseAd").OnClick(&card, &AdCard::Close);
    card.hint = gamekit::Localize(
        kit::Text(kit::Banner(screen).At(Anchor::Bottom, {0, 44}), {}, TextStyles::Light).label, "Ad/BackSoon");
}
