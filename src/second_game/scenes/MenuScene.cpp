/*
 * Builds the main menu: a camera with a plain sky, looping music, a picture that covers the
 * screen, and three panels for the start, the loading and the settings. One MainMenuCanvas
 * receives the panels, the buttons and the progress widgets through its fields and handles the
 * clicks. It has to exist before the panels, because their buttons are bound to its address.
 */
#include "second_game/scenes/MenuScene.h"

#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/kit/Kit.h"
#include "second_game/game/SavedKeys.h"
#include "second_game/game/SceneNames.h"
#include "second_game/scenes/Catalogue.h"
#include "second_game/scenes/Pieces.h"
#include "second_game/scenes/screens/SettingsScreen.h"
#include "second_game/ui/MainMenuCanvas.h"

namespace Quendal
{

namespace
{
/// Sizes its picture to cover the screen, whatever the shape of either.
class ScreenCover final : public WidgetComponent
{
    // Worked out again on each update, so that the picture still covers the screen after the
    // window changes its shape.
    void OnUpdate() override
    {
        const Vec2 picture = node->Require<Image>().texture->Size();
        // Dividing by the canvas scale turns pixels into canvas units. For a canvas of 1920 by
        // 1080 and a picture of 1000 by 1000 the ratios are 1.92 and 1.08; the larger makes it
        // 1920 by 1920, which overflows in height but leaves no bare edge.
        const Vec2 ratio = Screen::Size() / Canvas::Scale() / picture;
        widget->SetSize(picture * std::max(ratio.x, ratio.y));
    }
};

// Shared by the start and loading panels, so that going from one to the other leaves the heading
// where it was.
kit::ImagePart TitleCard(Node& screen)
{
    const auto card =
        kit::Card(screen, {.gap = 14, .padding = 28}, Palette::Cream).At(Anchor::Left, {56, 0}).Width(390);
    kit::Icon(card, "storefront", 76, Palette::Teal);
    const auto title = kit::Column(card, {.gap = 0, .padding = {0, 0, 0, 10}});
    kit::Text(title, "Quendal", TextStyles::Display.Sized(68).Colored(Palette::Deep));
    kit::Text(title, "The little shop on the square", TextStyles::Body.Sized(21).Colored(Palette::Slate).Centered());
    return card;
}

void BuildMainPanel(Node& screen, MainMenuCanvas& menu)
{
    const auto card = TitleCard(screen);
    menu.Panel_MainMenu = card.node;
    menu.ButtonContinue =
        kit::PrimaryButton(card, "Continue", "play_arrow").OnClick(&menu, &MainMenuCanvas::Click_Continue).node;
    // Saved money stands for an earlier game. Without it this button takes the accent colour; with
    // it the button steps back to teal.
    kit::TextButton(card, "New Game", "add_business",
                    Preferences::HasKey(Keys::Money) ? Palette::Teal : Palette::Accent)
        .Named("NewGame")
        .OnClick(&menu, &MainMenuCanvas::Click_PlayGame);
    kit::SecondaryButton(card, "Settings", "settings")
        .Named("Settings")
        .OnClick(&menu, &MainMenuCanvas::Click_Settings);
    kit::TextButton(card, "Exit", "logout", Palette::Slate).OnClick(&menu, &MainMenuCanvas::Click_Exit);
}

void BuildLoadingPanel(Node& screen, MainMenuCanvas& menu)
{
    // Hidden at first, with its Start button hidden separately, so showing the panel does not yet
    // show the button.
    const auto card = TitleCard(screen).Hidden();
    menu.Panel_Loading = card.node;
    menu.image_Progress = kit::ProgressBar(card).filler;
    const auto texts = kit::Row(card, {.align = Align::Center}).Height(kit::ThumbSize);
    kit::Text(texts, "Loading", TextStyles::Heading.Colored(Palette::Slate));
    menu.text_Progress = kit::Text(texts, "%0", TextStyles::Heading).Width(80).label;
    menu.ButtonStart =
        kit::PrimaryButton(card, "Start", "play_arrow").Hidden().OnClick(&menu, &MainMenuCanvas::Click_Start).node;
}
}

void BuildMenuScene(Node& root)
{
    root.Child("Camera").Add<Camera>().background = Palette::Sky;
    AddLoop(root, "sounds/music.ogg", 0.6f);

    const auto screen = kit::Overlay(root);
    kit::Picture(screen, "pictures/quendal/menu.png").At(Anchor::Center).node->Add<ScreenCover>();
    MainMenuCanvas& menu = screen.node->Add<MainMenuCanvas>();
    menu.SceneName_GamePlay = SceneNames::Gameplay;
    // The catalogue is loaded here for its names alone.
    menu.savedNames = Catalogue::Load().Names();
    BuildMainPanel(screen, menu);
    BuildLoadingPanel(screen, menu);

    const auto settings = BuildSettings(screen);
    // BuildSettings knows nothing of this menu, so the close button is bound here, once the screen
    // has been built.
    settings.close.OnClick(&menu, &MainMenuCanvas::Click_Close_Settings);
    menu.Panel_Settings = settings.node;
}

}
