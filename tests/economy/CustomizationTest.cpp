/*
 * Boots the game twice over the same saved skins, once per kind of sign-in, and looks at the
 * materials to see which picture the floor really has.
 */
#include "GameTest.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

class CustomizationTest : public GameTest, public testing::WithParamInterface<bool>
{
protected:
    /// The pictures that the store's floor is drawn with, one per renderer.
    static std::set<std::string> DrawnFloor()
    {
        // Being a set, it equals a set of one name only if at least one floor renderer was found
        // and they all show that picture.
        std::set<std::string> pictures;
        for (const Ref<MeshRenderer>& renderer : Scenes::FindAll<MeshRenderer>(Search::All))
            if (renderer->material && renderer->material->name == "FloorSkin" && renderer->material->texture)
                pictures.insert(renderer->material->texture->Name());
        return pictures;
    }
};

TEST_P(CustomizationTest, TheSavedSkinsAreDrawnAtEveryStart)
{
    // Both skins have an entry here, so the choice between them rests on the Floor entry below.
    WriteSave(SaveKey::ProgressData, {.intContainer = {{"Skin_FloorCream", 1}, {"Skin_FloorOak", 2}}});
    WriteSave(SaveKey::GameData, {.stringContainer = {{"Floor", "Skin_FloorOak"}}});
    // The second start reads what the first left behind, so a start that overwrote the choice
    // would show up.
    for (int start = 0; start < 2; ++start)
    {
        Boot(GetParam() ? SignIn::Anonymous : SignIn::Offline);
        EXPECT_EQ(DrawnFloor(), std::set<std::string>{"pictures/skins/floor_oak.png"}) << "start " << start;
        Restart();
    }
}

INSTANTIATE_TEST_SUITE_P(SignedInOrNot, CustomizationTest, testing::Bool(),
                         [](const auto& signedIn) { return signedIn.param ? "AsAGuest" : "Offline"; });
