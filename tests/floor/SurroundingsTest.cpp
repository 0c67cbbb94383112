/*
 * Checks the parts of the store that react to time, position or purchases: the door sign, the sky,
 * the ambience and objects tied to a licence. Most tests change one value in a service or move the
 * player, then read the state of the scene objects that listen to it. Sky tests with their own
 * rows build a separate cycle, so they do not depend on the store's own day times.
 */
#include "app/refs/PlayerRef.h"
#include "economy/day/DaysAndTimeModule.h"
#include "economy/day/OpenCloseModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "floor/FloorTest.h"
#include "floor/fixtures/OpenCloseObject.h"
#include "floor/player/Player.h"
#include "floor/selection/SelectionSystemController.h"
#include "floor/sky/DayNightCycle.h"
#include "floor/visuals/LicenseItemActivator.h"
#include "floor/zones/AmbientSwitchTrigger.h"

namespace
{
class SurroundingsTest : public FloorTest
{
protected:
    SurroundingsTest() { Boot(); }
};

TEST_F(SurroundingsTest, TheSignTurnsOnceASecondAndNotAfterClosingTime)
{
    auto& sign = Find<OpenCloseObject>();
    const auto& isOpen = Service<OpenCloseModule>().IsOpen;
    const Vec3 at = sign.node->Position();
    StandAt(at + Vec3(0, 0, 1.2f));
    LookAt(at);
    ASSERT_EQ(Service<SelectionSystemController>().CurrentSelectable->Transform(), sign.node);
    // Press and release get a frame each, so the key is down for one frame and the next use starts
    // with a fresh press.
    const auto use = [] {
        Input::Push(KeyEvent{Key::E, true});
        Step();
        Input::Push(KeyEvent{Key::E, false});
        Step();
    };

    use();
    RunFor(0.9);
    // Less than a second after the first use, so it must be ignored: a second turn would show the
    // closed side again.
    use();
    EXPECT_TRUE(isOpen.Value() && sign.open.stateModel->IsActive() && !sign.close.stateModel->IsActive());

    Service<DaysAndTimeModule>().DayFinished.Set(true);
    RunFor(0.55);
    use(); // Refused, but it shakes the sign while it grows back, and a shake ends at the scale that it began with.
    RunFor(0.55);
    // More than a second has passed since the day finished, so the one-second limit can no longer
    // be what refuses this press.
    use();
    RunFor(0.2);
    EXPECT_TRUE(!isOpen.Value() && sign.close.stateModel->IsActive() && !sign.open.stateModel->IsActive());
    EXPECT_EQ(sign.node->LocalScale(), Vec3(1));
}

TEST_F(SurroundingsTest, SunSkyAndLampGlowFollowTheClock)
{
    auto& cycle = Find<DayNightCycle>();
    auto& time = Service<DaysAndTimeModule>().ClampedTime;
    const auto& rows = cycle.dayTimes;
    // Halfway between two starts the sun is the even mix of both rows' colours, while the sky
    // texture is already that of the later row.
    time.Set((rows[1].timeStart.Value() + rows[2].timeStart.Value()) / 2);
    EXPECT_NEAR(cycle.directionalLight->color.b, (rows[1].sunColor.b + rows[2].sunColor.b) / 2, 1e-4f);
    EXPECT_EQ(cycle.blendSkyboxMaterial->texture, rows[2].skyBoxTexture);
    EXPECT_FALSE(cycle.dayNightEmissions[0]->emissive);

    // At the end of the clock the last row has no later row to blend towards, so its sun colour is
    // used unmixed.
    time.Set(1);
    EXPECT_EQ(cycle.directionalLight->color, rows.back().sunColor);
    EXPECT_TRUE(cycle.dayNightEmissions[0]->emissive);
}

/// A sky of its own with rows starting at `starts`: sun colours of rising red, the second row glowing.
DayNightCycle& SkyWithRowsAt(std::vector<float> starts)
{
    // The rows, light and materials are set inside the builder, so the cycle has them before it
    // first applies the time. Each row gets a texture of its own, which lets a test tell rows
    // apart by identity.
    return Instantiate<DayNightCycle>(
        {"Sky", [starts](Node& node) {
             auto& cycle = node.Add<DayNightCycle>();
             for (size_t i = 0; i < starts.size(); ++i)
                 cycle.dayTimes.push_back(
                     {"Row", {starts[i]}, Color{float(i), 0, 0, 1}, Texture::Create(1, 1), i == 1, {}});
             cycle.dayNightEmissions = {Material::Create({})};
             cycle.directionalLight = node.Add<Light>(Light::Kind::Sun);
             cycle.blendSkyboxMaterial = Material::Create({});
         }});
}

TEST_F(SurroundingsTest, ARowRulesFromItsStartAndItsSunBlendsTowardsTheNextRow)
{
    struct Case
    {
        std::vector<float> starts;
        float time;
        /// The red of the sun, which is the blended row number.
        float sun;
        // The row after the ruling one, wrapping to 0 after the last. At 0.95 with three rows, row
        // 2 rules and the sky is that of row 0.
        size_t skyOfRow;
        bool glows;
    };
    auto& time = Service<DaysAndTimeModule>().ClampedTime;
    // At 0.25, halfway from 0 to 0.5, the red is 0.5; at 0.5 row 1 takes over exactly. Of two rows
    // with the same start the later one rules, hence red 1 at 0.7. Before the first start, at 0.2,
    // row 0 is used.
    for (const Case& each : {Case{{0, 0.5f, 0.9f}, 0.25f, 0.5f, 1, false}, Case{{0, 0.5f, 0.9f}, 0.5f, 1, 2, true},
                             Case{{0, 0.5f, 0.9f}, 0.95f, 2, 0, false}, Case{{0.5f, 0.5f}, 0.7f, 1, 0, true},
                             Case{{0.5f, 0.5f}, 0.2f, 0, 1, false}})
    {
        // The time is set before the sky exists, so the new cycle must read the current value
        // itself and not wait for a change.
        time.Set(each.time);
        const DayNightCycle& sky = SkyWithRowsAt(each.starts);
        EXPECT_FLOAT_EQ(sky.directionalLight->color.r, each.sun) << each.time;
        EXPECT_EQ(sky.blendSkyboxMaterial->texture, sky.dayTimes[each.skyOfRow].skyBoxTexture) << each.time;
        EXPECT_EQ(sky.dayNightEmissions[0]->emissive, each.glows) << each.time;
        sky.node->Destroy();
    }
}

TEST_F(SurroundingsTest, ADayWithoutRowsRaisesOneErrorAndLeavesTheSkyAlone)
{
    const DayNightCycle& sky = SkyWithRowsAt({});
    EXPECT_EQ(UncaughtCount(), 1);
    for (const float time : {0.3f, 0.6f})
        Service<DaysAndTimeModule>().ClampedTime.Set(time);
    // Still one: later changes of the clock must not raise the error again.
    EXPECT_EQ(UncaughtCount(), 1);
    expectedUncaught = 1;
    EXPECT_FALSE(sky.blendSkyboxMaterial->texture);
    EXPECT_EQ(sky.directionalLight->color, Color{});
}

TEST_F(SurroundingsTest, TheAmbienceFollowsThePlayerThroughTheDoor)
{
    const auto& zone = Find<AmbientSwitchTrigger>();
    for (const float z : {4, -4})
    {
        Service<PlayerRef>().Value().node->SetPosition({0, 0.85f, z});
        // Long enough for the fade to end: the ambience that the player left must reach a volume
        // of exactly 0, not just become quieter.
        RunFor(1.2);
        EXPECT_EQ(zone.insideAmbient->volume > 0, z > 0);
        EXPECT_EQ(zone.outsideAmbient->volume > 0, z < 0);
    }
}

TEST_F(SurroundingsTest, ALicenceSwapsItsObjectsWhenItIsBought)
{
    auto& activator = NewNode("Activator").Add<LicenseItemActivator>();
    activator.itemId = "License_Dairy";
    activator.ActivationObject = NewNode("Owned");
    activator.DeactivationObject = NewNode("Locked");
    // The fields are filled in before this frame, in which the activator first applies the licence
    // state. The purchase below swaps the objects within the call, with no frame in between.
    Step();
    EXPECT_TRUE(!activator.ActivationObject->IsActive() && activator.DeactivationObject->IsActive());
    Service<LicenseModule>().BuyItemById("License_Dairy");
    EXPECT_TRUE(activator.ActivationObject->IsActive() && !activator.DeactivationObject->IsActive());
}
}
