#include "GameTest.h"
#include "app/refs/PlayerRef.h"
#include "economy/day/DaysAndTimeModule.h"
#include "economy/day/OpenCloseModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/tween/Tweens.h"
#include "floor/fixtures/OpenCloseObject.h"
#include "floor/player/Player.h"
#include "floor/sky/DayNightCycle.h"
#include "floor/visuals/LicenseItemActivator.h"
#include "floor/zones/AmbientSwitchTrigger.h"

namespace
{
class SurroundingsTest : public GameTest
{
protected:
    SurroundingsTest() { Boot(); }
};

TEST_F(SurroundingsTest, TheSignTurnsOnceASecondAndNotAfterClosingTime)
{
    auto& sign = Find<OpenCloseObject>();
    const auto& isOpen = Service<OpenCloseModule>().IsOpen;
    RunFor(1.1);
    sign.Interact();
    RunFor(0.9);
    sign.Interact();
    EXPECT_TRUE(isOpen.Value() && sign.open.stateModel->IsActive() && !sign.close.stateModel->IsActive());

    Service<DaysAndTimeModule>().DayFinished.Set(true);
    RunFor(0.55);
    Tweens::ShakeScale(sign.node, 0.15f, {Vec3(0.04f)}); // As using it does, while it grows back.
    RunFor(0.55);
    sign.Interact();
    EXPECT_TRUE(!isOpen.Value() && sign.close.stateModel->IsActive() && !sign.open.stateModel->IsActive());
    EXPECT_EQ(sign.node->LocalScale(), Vec3(1));
}

TEST_F(SurroundingsTest, SunSkyAndLampGlowFollowTheClock)
{
    auto& cycle = Find<DayNightCycle>();
    auto& time = Service<DaysAndTimeModule>().ClampedTime;
    const auto& rows = cycle.dayTimes;
    time.Set((rows[1].timeStart.Value() + rows[2].timeStart.Value()) / 2);
    EXPECT_NEAR(cycle.directionalLight->color.b, (rows[1].sunColor.b + rows[2].sunColor.b) / 2, 1e-4f);
    EXPECT_EQ(cycle.blendSkyboxMaterial->texture, rows[2].skyBoxTexture);
    EXPECT_FALSE(cycle.dayNightEmissions[0]->emissive);

    time.Set(1);
    EXPECT_EQ(cycle.directionalLight->color, rows.back().sunColor);
    EXPECT_TRUE(cycle.dayNightEmissions[0]->emissive);
}

TEST_F(SurroundingsTest, TheAmbienceFollowsThePlayerThroughTheDoor)
{
    const auto& zone = Find<AmbientSwitchTrigger>();
    for (const float z : {4, -4})
    {
        Service<PlayerRef>().Value().node->SetPosition({0, 0.85f, z});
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
    Step();
    EXPECT_TRUE(!activator.ActivationObject->IsActive() && activator.DeactivationObject->IsActive());
    Service<LicenseModule>().BuyItemById("License_Dairy");
    EXPECT_TRUE(activator.ActivationObject->IsActive() && !activator.DeactivationObject->IsActive());
}
}
