/*
 * Launches the game as on a PC and works the main menu through its own click handlers. One test
 * follows the loading bar frame by frame up to the Start button and into the game; the other
 * starts the menu with different stored preferences and compares the widgets, graphics and sound
 * with them.
 */
#include "engine/EngineTest.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/text/Label.h"
#include "second_game/game/AdvancedGameManager.h"
#include "second_game/game/SavedKeys.h"
#include "second_game/scenes/Launch.h"
#include "second_game/ui/MainMenuCanvas.h"
#include "second_game/ui/SettingsScript.h"

#include <optional>

namespace Quendal
{

class MenuTest : public EngineTest
{
protected:
    static MainMenuCanvas& OpenMenu()
    {
        Launch(ControllerType::PC);
        Step(2);
        return *Scenes::FindFirst<MainMenuCanvas>();
    }
};

TEST_F(MenuTest, TheBarShowsEveryPercentOnceAndThenOffersStart)
{
    MainMenuCanvas& menu = OpenMenu();
    menu.Click_Continue();
    std::vector<std::string> shown;
    // The limit of 600 frames keeps a bar that never finishes from hanging the test.
    for (int frame = 0; frame < 600 && !menu.ButtonStart->IsActive(); ++frame)
    {
        Step();
        // A text is noted only when it differs from the last one, so a percent that stays for
        // several frames counts once, while one that is skipped or returned to spoils the
        // comparison below.
        if (const std::string text = menu.text_Progress->Text(); shown.empty() || shown.back() != text)
            shown.push_back(text);
    }

    std::vector<std::string> percents;
    // Builds 101 texts, "%0" to "%100", with the sign in front of the number.
    for (int percent = 0; percent <= 100; ++percent)
        percents.push_back("%" + std::to_string(percent));
    EXPECT_EQ(shown, percents);
    EXPECT_TRUE(menu.ButtonStart->IsActive());
    EXPECT_FALSE(menu.text_Progress->node->Parent()->IsActive());

    // The game waits for the Start button.
    Step(30);
    EXPECT_FALSE(Scenes::FindFirst<AdvancedGameManager>());
    menu.Click_Start();
    EXPECT_TRUE(RunUntil([] { return bool(Scenes::FindFirst<AdvancedGameManager>()); }));
}

TEST_F(MenuTest, TheStoredSettingsTakeHoldWhenTheMenuStartsAndNothingIsWrittenBack)
{
    struct Case
    {
        // An empty value means that the key isn't stored at all, which is different from a stored
        // 0.
        std::optional<int> quality;
        std::optional<int> music;
        int level;
        bool isSoundOn;
    };
    // The platform stands at level 1 before the menu starts.
    for (const auto& [quality, music, level, isSoundOn] :
         {Case{std::nullopt, std::nullopt, 1, true}, Case{2, 0, 2, false}, Case{0, 1, 0, true}})
    {
        Restart();
        // Preferences outlive a single round, so what the round before stored must go first.
        for (const std::string_view key : {Keys::Quality, Keys::Music, Keys::MouseSensitivity})
            Preferences::DeleteKey(key);
        if (quality)
            Preferences::SetInt(Keys::Quality, *quality);
        if (music)
            Preferences::SetInt(Keys::Music, *music);
        Graphics::SetQuality(1);

        OpenMenu();
        const SettingsScript& settings = *Scenes::FindFirst<SettingsScript>();
        EXPECT_EQ(Graphics::Quality(), level) << level;
        EXPECT_EQ(settings.DropDown_Quality->Value(), level) << level;
        EXPECT_EQ(settings.Toggle_SoundFX->IsOn(), isSoundOn) << level;
        EXPECT_EQ(AudioListener::Volume(), isSoundOn ? 1 : 0) << level;
        // Filling the widgets must not store anything: a key exists afterwards only if the case
        // stored it beforehand.
        EXPECT_EQ(Preferences::HasKey(Keys::Quality), quality.has_value()) << level;
        EXPECT_EQ(Preferences::HasKey(Keys::Music), music.has_value()) << level;
        EXPECT_FALSE(Preferences::HasKey(Keys::MouseSensitivity)) << level;
    }
}

}
