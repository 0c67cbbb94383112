/*
 * Puts timers, sounds, language switching, a temporary camera and scene loading on stations. The
 * timer bar runs without the button, the camera and the sounds are set off by a handler, and the
 * language switchers and the way out live in a window that the button opens. The way out also
 * registers the lobby scene and sets up the scene group that leads to it. From the lobby, the way
 * on is a restart of the application.
 */
#include "app/audio/RandomSound.h"
#include "app/audio/TestDemo.h"
#include "app/localization/switchers/LanguageSwitcherButtons.h"
#include "app/localization/switchers/LanguageSwitcherSelection.h"
#include "app/scene_groups/AutoCameraCreator.h"
#include "app/scene_groups/ButtonLoadSceneGroup.h"
#include "app/timer/DemoTimeBar.h"
#include "engine/injection/Container.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "scenes/developer/Station.h"
#include "scenes/kit/GameKit.h"

namespace workshop
{

namespace
{

void AddTimer(Hall& hall)
{
    Station& station = hall.Add("DemoTimeBar", "Runs timers of 1 to 9 seconds, one after another, by itself.");
    const auto bar = kit::ProgressBar(kit::WorldPanel(station.Spot("Bar", 0, 0.28f), {0.9f, 0.12f})).Stretch();
    // The two behaviours are chained: DemoTimeBar gets the TimeBar, and the TimeBar gets the
    // filler that it moves. No handler is subscribed, so pressing this station's button changes
    // nothing.
    auto& timeBar = bar.node->Add<TimeBar>();
    timeBar.filler = bar.filler;
    bar.node->Add<DemoTimeBar>().bar = timeBar;
}

void AddSounds(Hall& hall)
{
    Station& station = hall.Add("Sound demos", "Plays a RandomSound, and shows or hides the TestDemo's panel.");
    auto& random = station.bench->Add<RandomSound>();
    // With this setting the sound waits for a call to PlayRandomSound, which the button makes.
    random.activateOn = RandomSound::ActivateOn::Function;
    random.sounds = {AudioClip("sounds/spendCoin.ogg"), AudioClip("sounds/spendHardCoin.ogg")};

    auto& demo = station.bench->Add<TestDemo>();
    demo.shot = AudioClip("sounds/PanHitSound.ogg");
    demo.withRandomPitch = true;
    // The demo starts switched off, so the first press shows its panel and the second hides it.
    // Each press also plays a random sound.
    demo.SetEnabled(false);
    station.OnUse([&] {
        random.PlayRandomSound();
        demo.SetEnabled(!demo.IsEnabled());
    });
}

// Builds one language button on the node it is given. The switcher gets the still empty label, so
// that it can write the language's name there.
void BuildLanguageButton(Node& root)
{
    const auto button = kit::SecondaryButton(kit::On(root)).Grow();
    auto& switcher = root.Add<ButtonLanguageSwitcher>();
    switcher.languageText = button.label;
    button.OnClick(&switcher, &ButtonLanguageSwitcher::Activate);
}

void AddLanguageSwitchers(Hall& hall)
{
    const kit::Box window = hall.Add("Language switchers", "The two that the settings do not use.").Window();

    kit::Text(window, "LanguageSwitcherButtons", TextStyles::Caption);
    auto& list = window.node->Add<LanguageSwitcherButtons>();
    // The list receives a template and a row to fill, and no finished buttons. How many there will
    // be is left to the behaviour.
    list.buttonLanguageSwitcher = {"LanguageButton", BuildLanguageButton};
    list.spawnButtons = kit::Row(window).node;

    kit::Text(window, "LanguageSwitcherSelection", TextStyles::Caption);
    const auto row = kit::Row(window);
    auto& selector = row.node->Add<LanguageSwitcherSelection>();
    selector.buttonPreviousLanguage = kit::IconButton(row, "chevron_left").Named("PreviousLanguage").button;
    // The text between the arrows is made from a localization key and is not handed to the
    // selector. The order of these calls is the order in the row: previous, name, next.
    gamekit::Text(row, "LanguageName", TextStyles::Title.Centered()).Grow();
    selector.buttonNextLanguage = kit::IconButton(row, "chevron_right").Named("NextLanguage").button;
}

void AddSpareCamera(Hall& hall)
{
    Station& station = hall.Add("AutoCameraCreator", "Shows the hall through a camera that lasts three seconds.");
    // Made inactive before the behaviour is added, so that the spare camera doesn't take over the
    // view while the hall is being built.
    Node& vantage = hall.store.Child("Vantage").SetPose({0, 3.2f, 0.6f}, Euler(22, 0, 0)).SetActive(false);
    vantage.Add<AutoCameraCreator>();
    station.OnUse([&] {
        vantage.SetActive(true);
        // The delay runs on the station, which stays active throughout, and not on the vantage
        // that it switches off.
        station.CallLater("Return", 3, [&vantage] { vantage.SetActive(false); });
    });
}

void BuildLobbyScene(Node& root)
{
    // The lobby takes the workshop's place, so it brings its own camera and overlay. Its dialog
    // cannot be closed, because there is nothing behind it to return to.
    root.Child("Camera").Add<Camera>().background = Palette::Deep;
    const auto dialog = kit::Dialog(kit::Overlay(root, gamekit::Order::Window), {.title = "Lobby", .hasClose = false});
    kit::Text(dialog.body, "The group \"Menu\" has taken the workshop's place.", TextStyles::Paragraph);
    kit::PrimaryButton(dialog.body, "Start again", "replay").Named("StartAgain").OnClick(&root, [] {
        App().Restart();
    });
}

/// It cannot lead to the store: the services hold on to the first player and counter of a run.
void AddWayOut(Hall& hall)
{
    // The scene has to be known by this name before the group that lists it is loaded.
    Scenes::Register("Lobby", BuildLobbyScene);
    Service<SceneLoaderRef>().Value().InitSceneGroups({{"Menu", {{"Lobby", SceneType::MainMenu}}}});
    const kit::Box window = hall.Add("ButtonLoadSceneGroup", "Leaves the workshop for another scene group.").Window();
    // The behaviour is given no group name here, so "Menu" above has to be the group that it loads
    // by itself.
    kit::PrimaryButton(window, "Load the lobby", "logout").Named("LoadLobby").node->Add<ButtonLoadSceneGroup>();
}

}

void AddServiceStations(Hall& hall)
{
    AddTimer(hall);
    AddSounds(hall);
    AddLanguageSwitchers(hall);
    AddSpareCamera(hall);
    AddWayOut(hall);
}

}
