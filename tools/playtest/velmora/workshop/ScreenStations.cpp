/*
 * Works the stations whose result shows on screen or is heard, and checks it by reading the
 * widgets, clips, language and camera directly. TourScreenStations runs the steps in turn on one
 * shared Tour, and each step first calls Work or Visit, which sets the bench that the screenshots
 * are named after. Steps that open a window close it again before they return. Effects that take
 * time are either polled with Until or given a short Wait before their end state is compared.
 */
#include "app/localization/LocalizationSystem.h"
#include "app/localization/switchers/LanguageSwitcherButtons.h"
#include "app/timer/TimeBar.h"
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "playtest/velmora/Entrance.h"
#include "playtest/velmora/workshop/Tour.h"
#include "ui/licenses/LicenseBrolickLevel.h"
#include "ui/licenses/PreviewUnlockTemplate.h"
#include "ui/quests/QuestProgressNotification.h"
#include "ui/widgets/BasicToggleTween.h"
#include "ui/widgets/Entrances.h"
#include "ui/widgets/LineBreakerByCharacters.h"
#include "ui/widgets/LoadingBarMinigame.h"
#include "ui/widgets/OutlineShadow.h"
#include "ui/widgets/ToggleLooks.h"

namespace playtest::velmora
{

namespace
{

/// Taps the switch or the button in that row of the open window, and answers with the row.
Node& TapRow(Playtest& test, std::string_view name)
{
    // The name belongs to the row, while the tap goes to the widget of a Control in its tree, so
    // both must exist in the open window.
    Node& row = *Scenes::FindNode(name);
    Hands(test).Tap(*row.GetInTree<Control>()->widget);
    return row;
}

void CloseStationWindow(Tour& tour)
{
    // Taken before the tap, so that the window is still in the picture.
    tour.Shot();
    TapNamed(tour.test, "CloseWindow");
}

void TryToast(Tour& tour)
{
    // Can be fetched before the station is worked, because The also searches inactive nodes.
    const auto& toast = The<QuestProgressNotification>();
    tour.Work("QuestProgressNotification");
    tour.LookAt(tour.Bench().ToWorld({0, 1.8f, 0}));
    tour.test.Until("the first toast counts up", [&] { return toast.progressText->Text() == "3/5"; });
    tour.test.Until("the streak crosses it", [&] { return toast.blinkEffect->AnchoredPosition().x < 0; });
    tour.Shot();
    tour.test.Until("the second celebrates", [&] { return toast.completeParticlesUi->ParticleCount() > 0; }, 15);
    // The wait above ends with the very first particle; this lets the burst grow before the
    // picture.
    tour.test.Wait(0.3);
    tour.Shot();
    tour.test.Until("it fades", [&] { return toast.canvasGroup->alpha == 0; });
}

void TryToggleLooks(Tour& tour)
{
    Playtest& test = tour.test;
    tour.Work("Toggle looks");
    // All four rows are tapped first and their components kept, so that the single wait below
    // serves every animation.
    const auto stretch = TapRow(test, "BasicToggleTween").GetInTree<BasicToggleTween>();
    const auto tab = TapRow(test, "UITabTween").GetInTree<UITabTween>();
    const auto recolor = TapRow(test, "UIToggleRecolor").GetInTree<UIToggleRecolor>();
    const auto page = TapRow(test, "PaginationToggleVisualUI").GetInTree<PaginationToggleVisualUI>();
    test.Wait(0.5);
    // Stretched by half to 135 means a resting width of 90. The checks here compare exactly, so
    // they hold only once the tweens have ended.
    test.Expect(stretch->targetObject->Size().x == 135, "the shape is stretched by half");
    test.Expect(Widget::Of(*tab->node).Size().x == tab->widthOn && tab->tabLabel->IsRunning(), "the tab is open");
    test.Expect(recolor->recolorImage->color == recolor->onColor && page->imageChange->color == page->onColor,
                "both shapes are recoloured");
    CloseStationWindow(tour);
}

void TryWidgetEffects(Tour& tour)
{
    Playtest& test = tour.test;
    tour.Work("Widget effects");
    test.Wait(1.1);
    const Node& star = *TapRow(test, "MoveToTargetOnEnable").GetInTree<MoveToTargetOnEnable>()->node;
    // Must follow the tap without a wait: after the 0.8 below, the star is expected within 1 of
    // its resting height.
    test.Expect(star.LocalPosition().y < -5, "the star starts from below");
    const auto bar = TapRow(test, "LoadingBarMinigame").GetInTree<LoadingBarMinigame>();
    const auto glow = TapRow(test, "OutlineShadow").GetInTree<OutlineShadow>();
    // Searched from the row's parent and among inactive nodes too, unlike the other components
    // here.
    const Node& text =
        *TapRow(test, "LineBreakerByCharacters").Parent()->GetInTree<LineBreakerByCharacters>(Search::All)->node;
    test.Wait(0.8);
    test.Expect(std::abs(star.LocalPosition().y) < 1, "the star has slid into place");
    test.Expect(glow->outlineImage->color.a < 0.9f, "the glow pulses");
    // The first line has 48 characters; adding a space and "sentence" would make 57, over the
    // fifty, so the break replaces that space.
    test.Expect(text.Require<Label>().Text() ==
                    "A line holds at most fifty letters, so this long\nsentence goes on to the next line",
                "the text is broken");
    test.Expect(bar->node->Require<Image>().FillAmount() < 0.8f, "the bar drains");
    tour.Shot();
    // The reference turns false once the bar is destroyed, so its fill has to be read before this
    // point.
    test.Until("the empty bar goes", [&] { return !bar; }, 3);
    // CloseStationWindow would take its picture now, with the bar already gone.
    TapNamed(test, "CloseWindow");
}

void TryOldLicenseWidgets(Tour& tour)
{
    tour.Work("Old licence widgets");
    TapNamed(tour.test, "Unlock");
    const auto& track = The<LicenseBrolickLevel>();
    // A text such as "0/100" means nothing was earned, while "40/100" or "10/100" passes.
    tour.test.Expect(track.fillImage->FillAmount() > 0 && !track.expValueText->Text().starts_with("0/"),
                     "the track shows the experience earned here");
    tour.test.Expect(The<PreviewUnlockTemplate>().iconPreview->texture != nullptr, "the row previews a licence");
    CloseStationWindow(tour);
}

void TryTimer(Tour& tour)
{
    const Image& bar = *The<TimeBar>().filler;
    // Visited but not pressed, as the bar is expected to run down and refill by itself.
    tour.Visit("DemoTimeBar");
    // Seeing it empty first proves that the full bar below belongs to a new timer.
    tour.test.Until("a timer runs out", [&] { return bar.FillAmount() == 0; });
    tour.test.Until("the next one starts", [&] { return bar.FillAmount() > 0.9f; }, 1);
    tour.Photograph();
}

void TrySounds(Tour& tour)
{
    Playtest& test = tour.test;
    tour.Work("Sound demos");
    test.Expect(IsSounding("spend"), "one of the random sounds plays");
    tour.Photograph();
    if (!test.Window())
        test.Say("The sound panel is left alone: it is only there while the game is drawn");
    else
    {
        // Measured from the screen's height, so the click keeps its distance from that edge: a
        // height of 1080 gives y 1030.
        Hands(test).ClickPanel({60, Screen::Size().y - 50});
        test.Expect(IsSounding("PanHitSound"), "the panel's button plays its clip");
    }
    tour.Press();
}

void TryLanguageSwitchers(Tour& tour)
{
    Playtest& test = tour.test;
    // Read before anything is tapped, so that the last tap can restore it.
    const int usual = LocalizationSystem::CurrentLanguageIndex();
    tour.Work("Language switchers");
    // The checks rely on the buttons standing in the order of the language indices.
    const auto buttons = The<LanguageSwitcherButtons>().spawnButtons->Children();
    const auto expectLanguage = [&](int index) {
        test.Expect(LocalizationSystem::CurrentLanguageIndex() == index, "language number {}", index);
    };
    Hands(test).Tap(buttons.front()->Require<Widget>());
    expectLanguage(0);
    TapNamed(test, "PreviousLanguage");
    // Stepping back from 0 wraps to the last language, 4 if there are five buttons, and the next
    // step forward wraps to 0 again.
    expectLanguage(int(buttons.size()) - 1);
    tour.Shot();
    TapNamed(test, "NextLanguage");
    expectLanguage(0);
    Hands(test).Tap(buttons.at(usual)->Require<Widget>());
    expectLanguage(usual);
    TapNamed(test, "CloseWindow");
}

void TrySpareCamera(Tour& tour)
{
    // Kept from before the press, to tell the spare camera from the usual one and to recognise its
    // return.
    const Ref<Camera> eyes = Camera::Main();
    tour.Work("AutoCameraCreator");
    tour.test.Expect(Camera::Main() != eyes, "another camera takes over");
    tour.Shot();
    // Leaving earlier would start the next walk under the spare camera.
    tour.test.Until("the view comes back", [&] { return Camera::Main() == eyes; }, 4);
}

}

void TourScreenStations(Tour& tour)
{
    TryToast(tour);
    TryToggleLooks(tour);
    TryWidgetEffects(tour);
    TryOldLicenseWidgets(tour);
    TryTimer(tour);
    TrySounds(tour);
    TryLanguageSwitchers(tour);
    TrySpareCamera(tour);
}

}
